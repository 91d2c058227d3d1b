/*
 * Forwards In and Out, callbacks included, to the wrapped transition and both background streams
 * to a DefaultOverlayTransition member, adding no steps or state of its own.
 */
#pragma once
// Turns a screen transition into an overlay transition: its slides are the wrapped transition's,
// its background is the shared one of DefaultOverlayTransition.

#include "toolkit/navigator/DefaultOverlayTransition.h"

#include <memory>

namespace ViewNavigator::Domain {

class OverlayTransitionAdapter : public IOverlayTransition {
  public:
    // The transition is shared with the caller and must not be null, since In and Out dereference
    // it without a check.
    explicit OverlayTransitionAdapter(
        std::shared_ptr<Package::ViewNavigator::Domain::ITransition> transition)
        : transition_(std::move(transition)) {}

    // Both callbacks are handed over as they are, so when they run, and whether they do, is up to
    // the wrapped transition.
    void In(SceneObject from, SceneObject to, TransitionAction onStart,
            TransitionAction onComplete) override {
        transition_->In(std::move(from), std::move(to), std::move(onStart), std::move(onComplete));
    }
    void Out(SceneObject from, SceneObject to, TransitionAction onStart,
             TransitionAction onComplete) override {
        transition_->Out(std::move(from), std::move(to), std::move(onStart), std::move(onComplete));
    }
    Reactive::Observable<Reactive::Unit> FadeInBackground(const std::string& viewGuid,
                                                          SceneObject parentTransform) override {
        return defaultOverlayTransition_.FadeInBackground(viewGuid, std::move(parentTransform));
    }
    Reactive::Observable<Reactive::Unit> FadeOutBackground() override {
        return defaultOverlayTransition_.FadeOutBackground();
    }

  private:
    std::shared_ptr<Package::ViewNavigator::Domain::ITransition> transition_;
    // Held by value, so it lives exactly as long as the adapter that forwards to it.
    DefaultOverlayTransition defaultOverlayTransition_;
};

}  // namespace ViewNavigator::Domain

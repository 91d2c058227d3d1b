#pragma once
// The overlay transition of a navigator built with animations off: immediate, as EmptyTransition,
// and without a background (its background streams yield one unit at once).

#include "toolkit/navigator/IOverlayTransition.h"

namespace ViewNavigator::Domain {

class EmptyOverlayTransition : public IOverlayTransition {
  public:
    void In(SceneObject from, SceneObject to, TransitionAction onStart,
            TransitionAction onComplete) override;
    void Out(SceneObject from, SceneObject to, TransitionAction onStart,
             TransitionAction onComplete) override;
    Reactive::Observable<Reactive::Unit> FadeInBackground(const std::string& viewGuid,
                                                          SceneObject parentTransform) override;
    Reactive::Observable<Reactive::Unit> FadeOutBackground() override;
};

}  // namespace ViewNavigator::Domain

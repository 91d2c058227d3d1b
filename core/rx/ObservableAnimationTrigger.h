#pragma once
// Turns a clip's "RxEnd" animation event into a stream: the scene component that
// AnimationObservable puts on an animated object. When the component is destroyed, every subscriber
// still waiting receives completion without a value.

#include "platform_if/animation/AnimationClip.h"
#include "platform_if/rx/Rx.h"
#include "platform_if/scene/Component.h"

#include <memory>

namespace Norvale::VantaReactiveX::Observables {

class ObservableAnimationTrigger final : public Scene::Component,
                                         public Animation::IAnimationEventReceiver {
  public:
    static constexpr const char* EndEventName = "RxEnd";

    // Called by the animation system when an "RxEnd" event fires on a clip of this object.
    void RxEnd();
    // The next end signal, then completion (or the end of the trigger).
    ::Rx::Observable<::Rx::Unit> OnAnimationEnd() const;

    void OnAnimationEvent(const Animation::AnimationEvent& event) override;

  protected:
    void OnDestroy() override;

  private:
    std::shared_ptr<::Rx::Subject<::Rx::Unit>> _subject =
        std::make_shared<::Rx::Subject<::Rx::Unit>>();
};

}  // namespace Norvale::VantaReactiveX::Observables

#pragma once
// Plays a clip when subscribed and delivers one Unit when it reaches its end. Building one makes
// sure that the clip carries an "RxEnd" event at its end (added once, to the shared clip) and that
// the animation's object has an ObservableAnimationTrigger.

#include "core/rx/ObservableAnimationTrigger.h"
#include "platform_if/animation/Animation.h"
#include "platform_if/rx/Rx.h"

#include <memory>

namespace Norvale::VantaReactiveX::Observables {

class AnimationObservable final : public ::Rx::ObservableSource<::Rx::Unit> {
  public:
    AnimationObservable(std::shared_ptr<Animation::AnimationClip> animationClip,
                        std::shared_ptr<Animation::Animation> sourceAnimation);

    // Restarts the clip from its start (after stopping what the component plays) and subscribes
    // the observer to the trigger's next end signal. Disposing stops the deliveries, not the clip.
    ::Rx::DisposablePtr Subscribe(const ::Rx::ObserverPtr<::Rx::Unit>& observer) const override;

  private:
    std::shared_ptr<Animation::Animation> _animation;
    std::shared_ptr<Animation::AnimationClip> _animationClip;
    std::shared_ptr<ObservableAnimationTrigger> _animationTrigger;
};

}  // namespace Norvale::VantaReactiveX::Observables

namespace Norvale::VantaReactiveX::VantaRxExtensions {

// The first clip of `source` named exactly `clipName`, played as a stream; with no such clip, a
// stream that delivers one Unit at once and completes, playing nothing.
::Rx::Observable<::Rx::Unit> PlayAsObservable(const std::shared_ptr<Animation::Animation>& source,
                                              const std::string& clipName);

}  // namespace Norvale::VantaReactiveX::VantaRxExtensions

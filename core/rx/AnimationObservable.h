#pragma once
// The playing of one clip as a stream: each subscription stops what the animation plays, plays the
// clip from its start and receives one unit when the clip's end event fires, then completion.
// Disposing the subscription stops the deliveries; the clip keeps playing.
//
// Building one gives the clip an end event at its length (once: a clip never holds two) and puts
// an ObservableAnimationTrigger on the animation's object when it has none. The clip is shared, so
// the event stays for every user of the clip.

#include "core/rx/ObservableAnimationTrigger.h"
#include "platform_if/animation/Animation.h"
#include "platform_if/animation/AnimationClip.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <memory>

namespace Norvale::VantaReactiveX::Observables {

class AnimationObservable : public Reactive::ObservableSource<Reactive::Unit> {
  public:
    AnimationObservable(std::shared_ptr<Animation::AnimationClip> animationClip,
                        std::shared_ptr<Animation::Animation> sourceAnimation);

    Reactive::DisposablePtr Subscribe(
        const Reactive::ObserverPtr<Reactive::Unit>& observer) const override;

  private:
    const std::shared_ptr<Animation::Animation> animation_;
    const std::shared_ptr<Animation::AnimationClip> animationClip_;
    const std::shared_ptr<ObservableAnimationTrigger> animationTrigger_;
};

}  // namespace Norvale::VantaReactiveX::Observables

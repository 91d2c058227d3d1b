#pragma once
// Turns a clip's end-of-clip event into a stream. The event is a clip event whose function name is
// "RxEnd"; the animation system hands it to this component because it sits on the same object as
// the animation that plays the clip.

#include "platform_if/animation/AnimationClip.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Subject.h"
#include "platform_if/rx/Unit.h"
#include "platform_if/scene/Component.h"

#include <memory>

namespace Norvale::VantaReactiveX::Observables {

class ObservableAnimationTrigger : public Scene::Component,
                                   public Animation::IAnimationEventReceiver {
  public:
    static constexpr const char* EndEventName = "RxEnd";

    // Called when an "RxEnd" event fires on a clip of this object: one unit to every listener.
    void RxEnd();
    // The next end signal, then completion. A listener still waiting when the component is
    // destroyed receives completion without a value.
    Reactive::Observable<Reactive::Unit> OnAnimationEnd() const;

    void OnAnimationEvent(const Animation::AnimationEvent& event) override;

  protected:
    void OnDestroy() override;

  private:
    std::shared_ptr<Reactive::Subject<Reactive::Unit>> subject_ =
        std::make_shared<Reactive::Subject<Reactive::Unit>>();
};

}  // namespace Norvale::VantaReactiveX::Observables

/*
 * Forwards matching clip events into one subject, which OnDestroy completes.
 */
#include "core/rx/ObservableAnimationTrigger.h"

namespace Norvale::VantaReactiveX::Observables {

void ObservableAnimationTrigger::RxEnd() {
    subject_->OnNext(Reactive::Unit{});
}

Reactive::Observable<Reactive::Unit> ObservableAnimationTrigger::OnAnimationEnd() const {
    // Take counts per subscription, so a listener arriving after one end signal waits for the
    // next.
    return subject_->AsObservable().Take(1);
}

void ObservableAnimationTrigger::OnAnimationEvent(const Animation::AnimationEvent& event) {
    if (event.functionName == EndEventName) RxEnd();
}

void ObservableAnimationTrigger::OnDestroy() {
    subject_->OnCompleted();
}

}  // namespace Norvale::VantaReactiveX::Observables

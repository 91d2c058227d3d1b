#include "core/rx/ObservableAnimationTrigger.h"

namespace Norvale::VantaReactiveX::Observables {

void ObservableAnimationTrigger::RxEnd() {
    _subject->OnNext(::Rx::Unit{});
}

::Rx::Observable<::Rx::Unit> ObservableAnimationTrigger::OnAnimationEnd() const {
    return _subject->AsObservable().Take(1);
}

void ObservableAnimationTrigger::OnAnimationEvent(const Animation::AnimationEvent& event) {
    if (event.functionName == EndEventName) RxEnd();
}

void ObservableAnimationTrigger::OnDestroy() {
    _subject->OnCompleted();
}

}  // namespace Norvale::VantaReactiveX::Observables

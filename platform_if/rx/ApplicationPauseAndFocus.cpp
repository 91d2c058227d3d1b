/*
 * Keeps the pause and focus subjects in two process slots that start out filled. Current() is
 * dereferenced unchecked, so null must never be installed in either slot.
 */
#include "platform_if/rx/ApplicationPauseAndFocus.h"

namespace Reactive {

System::ProcessSlot<Subject<bool>>& ApplicationPauseSlot() {
    static System::ProcessSlot<Subject<bool>> slot("Reactive::ApplicationPause",
                                                   std::make_shared<Subject<bool>>());
    return slot;
}

System::ProcessSlot<Subject<bool>>& ApplicationFocusSlot() {
    static System::ProcessSlot<Subject<bool>> slot("Reactive::ApplicationFocus",
                                                   std::make_shared<Subject<bool>>());
    return slot;
}

// Takes the subject installed at the time of the call, so a test must install its own before
// subscribing.
Observable<bool> OnApplicationPauseAsObservable() {
    return ApplicationPauseSlot().Current()->AsObservable();
}

Observable<bool> OnApplicationFocusAsObservable() {
    return ApplicationFocusSlot().Current()->AsObservable();
}

void NotifyApplicationPause(bool paused) {
    ApplicationPauseSlot().Current()->OnNext(paused);
}

void NotifyApplicationFocus(bool focused) {
    ApplicationFocusSlot().Current()->OnNext(focused);
}

}  // namespace Reactive

/*
 * Keeps the quit subject in a process slot that starts filled and must never be emptied, since its
 * users dereference it unchecked.
 */
#include "platform_if/rx/ApplicationQuit.h"

namespace Reactive {

System::ProcessSlot<AsyncSubject<Unit>>& ApplicationQuitSlot() {
    static System::ProcessSlot<AsyncSubject<Unit>> slot("Reactive::ApplicationQuit",
                                                        std::make_shared<AsyncSubject<Unit>>());
    return slot;
}

Observable<Unit> OnApplicationQuitAsObservable() {
    return ApplicationQuitSlot().Current()->AsObservable();
}

void NotifyApplicationQuit() {
    // One handle for both calls, so value and completion reach the same subject. OnNext must come
    // first: it only stores the value, and is ignored after the end.
    const auto quit = ApplicationQuitSlot().Current();
    quit->OnNext(Unit{});
    quit->OnCompleted();
}

}  // namespace Reactive

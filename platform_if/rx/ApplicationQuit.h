#pragma once
// The application's one-time quit notification: one unit value, then completion, when the host
// quits; a subscriber arriving after the quit gets the same at once.
//
//   auto quit = Reactive::OnApplicationQuitAsObservable().Subscribe([](Reactive::Unit) { ... });
//
// Tests that quit install a fresh notification for their scope:
//   System::ScopedInstall quit(Reactive::ApplicationQuitSlot(),
//                              std::make_shared<Reactive::AsyncSubject<Reactive::Unit>>());
//
// - The application's quit notification is `Reactive::OnApplicationQuitAsObservable()`
//   (`platform_if/rx/ApplicationQuit.h`), fired by `World::SendApplicationQuit`; a test that quits
//   installs a fresh `AsyncSubject` in `Reactive::ApplicationQuitSlot()` for its scope.

#include "platform_if/runtime/ProcessSlot.h"
#include "platform_if/rx/AsyncSubject.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

namespace Reactive {

System::ProcessSlot<AsyncSubject<Unit>>& ApplicationQuitSlot();

Observable<Unit> OnApplicationQuitAsObservable();

// Called by the scene host when the application quits; later calls do nothing.
void NotifyApplicationQuit();

}  // namespace Reactive

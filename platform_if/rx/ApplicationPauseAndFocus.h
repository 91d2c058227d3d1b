#pragma once
// The application's pause and focus signals, for what is not a scene component: true when the
// application goes to the background (pause) or comes to the foreground (focus), false the other
// way round. The scene world sends them after its components have had theirs; what a subscriber
// throws goes to the world's error sink, and the subscribers after it miss that notification.
//
//   auto paused = Reactive::OnApplicationPauseAsObservable().Subscribe([](bool paused) { ... });
//
// A test that wants a signal of its own installs one for its scope:
//   System::ScopedInstall pause(Reactive::ApplicationPauseSlot(),
//                               std::make_shared<Reactive::Subject<bool>>());

#include "platform_if/runtime/ProcessSlot.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Subject.h"

namespace Reactive {

System::ProcessSlot<Subject<bool>>& ApplicationPauseSlot();
System::ProcessSlot<Subject<bool>>& ApplicationFocusSlot();

Observable<bool> OnApplicationPauseAsObservable();
Observable<bool> OnApplicationFocusAsObservable();

// Called by the scene world as the host reports the application's state.
void NotifyApplicationPause(bool paused);
void NotifyApplicationFocus(bool focused);

}  // namespace Reactive

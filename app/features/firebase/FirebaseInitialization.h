#pragma once
// Starts the push-messaging and analytics platform at application start: it checks that the
// platform's dependencies are present, then switches analytics collection on, listens for the push
// registration token and for push messages, and announces on `Initialized` that the platform is
// ready (the metrics feature then adds its analytics adapter for it).
//
//   FirebaseInitialization::Initialize();                        // returns at once
//   FirebaseInitialization::Initialized().Subscribe([](Reactive::Unit) { ... });   // main thread
//
// The platform answers on threads of its own; everything here happens on the main thread: the
// outcome, the signal and the stored token are handed to the frame loop's queue first, so the
// signal and the token arrive with a later frame. `Initialized` replays: a subscriber that comes
// after the start still receives its one value. Without an installed platform, or when the check
// reports a missing dependency, the error is logged and nothing starts.
//
// - Start-up calls `Features::Firebase::FirebaseInitialization::Initialize()` on the main thread
//   with a frame loop installed; the outcome, `Initialized()` (replaying) and the stored token
//   (`FirebaseNotificationsToken()`) arrive on the main thread with a later frame. Tests keep its
//   slot: `System::ScopedInstall<FirebaseInitialization::State>
//   keep{FirebaseInitialization::Slot()};`, then `platform.WaitUntilIdle()` and one frame.

#include "platform_if/runtime/ProcessSlot.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <memory>
#include <string>

namespace Norvale::Features::Firebase {

class FirebaseInitialization {
  public:
    FirebaseInitialization() = delete;

    // Main thread, with a frame loop installed.
    static void Initialize();

    static Reactive::Observable<Reactive::Unit> Initialized();

    // The latest push registration token; "" until one arrives.
    static std::string FirebaseNotificationsToken();

    class State;
    // The signal, the token and the platform subscriptions, made on first use.
    static System::ProcessSlot<State>& Slot();
};

}  // namespace Norvale::Features::Firebase

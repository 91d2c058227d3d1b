#pragma once
// The host's frame loop as the program sees it: its time, its schedulers, its per-frame hooks and
// the one place where errors that reached no handler end up. One is installed for the whole process
// (the client's real loop, or a test's virtual one).
//
// A frame runs, in order: the main-thread queue, timers due on the host's clock, update hooks (the
// scene's component updates, per-frame streams), timeline hooks (the shared tween timeline), then
// end-of-frame hooks. Hooks added during a frame first run in the next frame.

#include "platform_if/runtime/ProcessSlot.h"
#include "platform_if/rx/Disposable.h"
#include "platform_if/rx/Scheduler.h"
#include "platform_if/time/ITime.h"

#include <exception>
#include <functional>
#include <memory>

namespace Norvale::Platform {

class IFrameLoop {
  public:
    virtual ~IFrameLoop() = default;

    virtual ITime& Time() = 0;
    virtual Reactive::SchedulerPtr MainThreadScheduler() = 0;
    virtual Reactive::SchedulerPtr ThreadPoolScheduler() = 0;
    virtual bool IsMainThread() const = 0;

    // Queues work for the main thread; callable from any thread, run in posting order.
    virtual void Post(std::function<void()> work) = 0;

    // Main thread only. Each hook runs once per frame in its phase, in the order hooks were added,
    // until its handle is disposed.
    virtual Reactive::DisposablePtr AddUpdateHook(std::function<void()> hook) = 0;
    virtual Reactive::DisposablePtr AddTimelineHook(std::function<void()> hook) = 0;
    virtual Reactive::DisposablePtr AddEndOfFrameHook(std::function<void()> hook) = 0;

    // Hands an error that no handler took to the host's unhandled-error sink; any thread.
    virtual void ReportUnhandledError(std::exception_ptr error) = 0;
};

// The frame loop of the process. Throws System::InvalidOperationException when none is installed.
IFrameLoop& CurrentFrameLoop();
bool HasFrameLoop();
// Installs `frameLoop` (null uninstalls) and returns the one it replaces. Called at start-up and by
// test fixtures, never while another thread reads it.
std::shared_ptr<IFrameLoop> SetCurrentFrameLoop(std::shared_ptr<IFrameLoop> frameLoop);
// The slot behind CurrentFrameLoop.
System::ProcessSlot<IFrameLoop>& FrameLoopSlot();

}  // namespace Norvale::Platform

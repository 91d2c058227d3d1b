/*
 * Runs each frame as a fixed sequence of phases on one thread and decides when frames happen. On a
 * virtual clock, the stepping methods move time forward and call RunFrame; on the real clock, Run
 * repeats RunFrame and waits on the reactor in between. Work from other threads comes in through
 * the main-thread scheduler, whose callback wakes the reactor. Stopping is an atomic flag followed
 * by a wake.
 */
#include "host/loop/FrameLoop.h"

#include "host/loop/Reactor.h"
#include "host/loop/ThreadPoolScheduler.h"
#include "host/loop/UnhandledErrors.h"
#include "platform_if/runtime/Exceptions.h"

#include <chrono>
#include <utility>

namespace Norvale::Host {

namespace {

// The main thread is not waiting while it queues; what it queues runs after the frame.
std::function<void()> WakeIfOtherThread(std::weak_ptr<Host::Reactor> reactor,
                                        std::shared_ptr<std::atomic<std::thread::id>> mainThread) {
    return [reactor = std::move(reactor), mainThread = std::move(mainThread)] {
        if (mainThread->load(std::memory_order_acquire) == std::this_thread::get_id()) return;
        // Held weakly because the scheduler that owns this callback may outlive the loop; with the
        // reactor gone there is nothing to wake.
        if (const auto alive = reactor.lock()) alive->Wake();
    };
}

}  // namespace

FrameLoop::FrameLoop(std::shared_ptr<IClock> clock, Reactive::SchedulerPtr threadPool)
    : clock_(std::move(clock)),
      reactor_(std::make_shared<Host::Reactor>()),
      mainThreadId_(std::make_shared<std::atomic<std::thread::id>>(std::this_thread::get_id())),
      mainThread_(std::make_shared<Host::MainThreadScheduler>(
          clock_, WakeIfOtherThread(reactor_, mainThreadId_))),
      threadPool_(std::move(threadPool)),
      time_(clock_) {}

FrameLoop::~FrameLoop() {
    // Others may still hold the scheduler through MainThreadScheduler(), so it has to be closed
    // explicitly rather than left to its own destructor.
    mainThread_->Close();
}

std::shared_ptr<FrameLoop> FrameLoop::CreateReal() {
    return std::make_shared<FrameLoop>(std::make_shared<RealClock>(),
                                       ThreadPoolScheduler::Shared());
}

std::shared_ptr<FrameLoop> FrameLoop::CreateVirtual() {
    return std::make_shared<FrameLoop>(std::make_shared<VirtualClock>(),
                                       ThreadPoolScheduler::Shared());
}

bool FrameLoop::IsMainThread() const {
    return mainThreadId_->load(std::memory_order_acquire) == std::this_thread::get_id();
}

void FrameLoop::Post(std::function<void()> work) {
    mainThread_->Post(std::move(work));
}

Reactive::DisposablePtr FrameLoop::AddUpdateHook(std::function<void()> hook) {
    return updateHooks_->Add(std::move(hook));
}

Reactive::DisposablePtr FrameLoop::AddTimelineHook(std::function<void()> hook) {
    return timelineHooks_->Add(std::move(hook));
}

Reactive::DisposablePtr FrameLoop::AddEndOfFrameHook(std::function<void()> hook) {
    return endOfFrameHooks_->Add(std::move(hook));
}

void FrameLoop::ReportUnhandledError(std::exception_ptr error) {
    UnhandledErrors::Report(std::move(error));
}

void FrameLoop::RunFrame() {
    time_.BeginFrame();
    // Reactor handlers run after the time update, so they see this frame's time, and before the
    // queue, so what they post still runs in this frame.
    reactor_->Poll();
    mainThread_->RunQueue();
    mainThread_->RunDueTimers();
    updateHooks_->Run();
    timelineHooks_->Run();
    endOfFrameHooks_->Run();
}

VirtualClock& FrameLoop::Virtual() {
    auto* clock = dynamic_cast<VirtualClock*>(clock_.get());
    if (clock == nullptr) {
        throw System::InvalidOperationException(
            "Only a frame loop on a virtual clock can be stepped.");
    }
    return *clock;
}

void FrameLoop::RunFrames(int count, Reactive::Duration delta) {
    // Fetched before the loop so that a real clock throws even when count is zero and no frame
    // would run.
    VirtualClock& clock = Virtual();
    for (int i = 0; i < count; ++i) {
        clock.Advance(delta);
        RunFrame();
    }
}

void FrameLoop::AdvanceTime(Reactive::Duration duration) {
    VirtualClock& clock = Virtual();
    while (duration > Reactive::Duration::zero()) {
        // The rate is read again for each step, so a hook that changes the target affects the next
        // one. With 30 ms left at 10 frames a second, the step is 30 ms, not 100.
        const Reactive::Duration step = std::min(
            duration, Reactive::Duration(std::chrono::seconds(1)) / time_.EffectiveFrameRate());
        clock.Advance(step);
        RunFrame();
        duration -= step;
    }
}

void FrameLoop::Run() {
    mainThreadId_->store(std::this_thread::get_id(), std::memory_order_release);
    // A stop asked for before the loop started (a signal during start-up) is kept, not lost.
    auto next = std::chrono::steady_clock::now();
    while (!stopRequested_.load(std::memory_order_acquire)) {
        RunFrame();
        // What the frame left for the main thread, a result to deliver say, runs now.
        mainThread_->RunQueue();
        // Added to the previous deadline, not to the present time, so the time a frame takes does
        // not accumulate as drift.
        next += std::chrono::nanoseconds(std::chrono::seconds(1)) / time_.EffectiveFrameRate();
        const auto now = std::chrono::steady_clock::now();
        if (next < now) {
            next = now;  // a slow frame does not make the next ones hurry to catch up
            continue;
        }
        // A true result means the wait ended early, so the queue runs and waiting resumes towards
        // the same deadline; false lets the next frame start.
        while (!stopRequested_.load(std::memory_order_acquire) && reactor_->WaitUntil(next)) {
            mainThread_->RunQueue();
        }
    }
    // Cleared on the way out so that a later Run does not end at once.
    stopRequested_.store(false, std::memory_order_release);
}

void FrameLoop::RequestStop() {
    // The flag is set before the wake, so the loop finds it when it wakes.
    stopRequested_.store(true, std::memory_order_release);
    reactor_->Wake();
}

std::size_t FrameLoop::PendingWorkCount() const {
    // Two separate locked reads: the sum is not one snapshot while other threads schedule.
    return mainThread_->QueuedCount() + mainThread_->TimerCount();
}

}  // namespace Norvale::Host

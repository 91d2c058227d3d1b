#pragma once
// The host's frame loop: owns the main thread's queue and timers, the per-frame hooks and the frame
// time. The client runs it on the real clock (Run); tests run it on a virtual clock that moves only
// when they step frames (RunFrames, AdvanceTime).
//
//   auto loop = Norvale::Host::FrameLoop::CreateVirtual();
//   auto hook = loop->AddUpdateHook([&] { ++updates; });
//   loop->RunFrames(3, std::chrono::milliseconds(16));  // three frames of 16 ms each
//
// A frame: BeginFrame (time), the handlers of the I/O reactor that are ready, the main-thread
// queue, due timers, update hooks, timeline hooks, end-of-frame hooks. An idle frame allocates
// nothing.
//
// Between frames the real loop waits on the reactor until the next frame is due, instead of
// sleeping: the network clients' sockets and timers are there, and a Post from another thread
// signals it. The main-thread queue runs right after each frame and after each such wake, so work
// that a frame or a socket leaves for the main thread does not wait for the next frame; work that
// those runs queue waits for the next wake or frame, so the loop never spins.

#include "host/loop/Clock.h"
#include "host/loop/FrameTime.h"
#include "host/loop/HookList.h"
#include "host/loop/MainThreadScheduler.h"
#include "platform_if/time/IFrameLoop.h"

#include <atomic>
#include <memory>
#include <thread>

namespace Norvale::Host {

class Reactor;

class FrameLoop final : public Platform::IFrameLoop {
  public:
    // The calling thread becomes the main thread (Run makes its own caller the main thread).
    FrameLoop(std::shared_ptr<IClock> clock, Reactive::SchedulerPtr threadPool);
    // Drops the main thread's pending work unrun.
    ~FrameLoop() override;
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    static std::shared_ptr<FrameLoop> CreateReal();
    static std::shared_ptr<FrameLoop> CreateVirtual();

    Platform::ITime& Time() override { return time_; }
    const FrameTime& Frame() const { return time_; }
    Reactive::SchedulerPtr MainThreadScheduler() override { return mainThread_; }
    Reactive::SchedulerPtr ThreadPoolScheduler() override { return threadPool_; }
    bool IsMainThread() const override;
    void Post(std::function<void()> work) override;
    Reactive::DisposablePtr AddUpdateHook(std::function<void()> hook) override;
    Reactive::DisposablePtr AddTimelineHook(std::function<void()> hook) override;
    Reactive::DisposablePtr AddEndOfFrameHook(std::function<void()> hook) override;
    void ReportUnhandledError(std::exception_ptr error) override;

    // Runs one frame at the clock's present reading.
    void RunFrame();

    // Virtual clock only (InvalidOperationException otherwise): each frame first moves the clock
    // by `delta`.
    void RunFrames(int count, Reactive::Duration delta);
    // Virtual clock only: moves the clock by `duration` in frames of the target frame rate's step,
    // the last frame shortened so that the clock lands exactly.
    void AdvanceTime(Reactive::Duration duration);

    // Real use: runs frames paced to the target frame rate until RequestStop (any thread), also
    // one asked for before Run began.
    void Run();
    void RequestStop();

    std::size_t PendingWorkCount() const;

    // The main thread's I/O reactor, for the network clients that run on this loop.
    Host::Reactor& Reactor() const { return *reactor_; }
    const std::shared_ptr<Host::Reactor>& SharedReactor() const { return reactor_; }

  private:
    VirtualClock& Virtual();
    void WakeIfOtherThread();

    std::shared_ptr<IClock> clock_;
    std::shared_ptr<Host::Reactor> reactor_;
    std::shared_ptr<Host::MainThreadScheduler> mainThread_;
    Reactive::SchedulerPtr threadPool_;
    FrameTime time_;
    std::shared_ptr<HookList> updateHooks_ = std::make_shared<HookList>();
    std::shared_ptr<HookList> timelineHooks_ = std::make_shared<HookList>();
    std::shared_ptr<HookList> endOfFrameHooks_ = std::make_shared<HookList>();
    std::atomic<std::thread::id> mainThreadId_;
    std::atomic<bool> stopRequested_{false};
};

}  // namespace Norvale::Host

#include "testing/NetworkTestHost.h"

#include "host/http/HttpFramePump.h"

#include <thread>

namespace Norvale::Testing {
namespace {

constexpr auto FrameStep = std::chrono::milliseconds(16);

}  // namespace

NetworkTestHost::NetworkTestHost()
    : backend_(TestBackend::Shared()),
      client_(std::make_shared<Host::CurlHttpClient>(
          Host::CurlHttpSettings{.caBundlePath = backend_.CaBundlePath()},
          loop_.Loop().SharedReactor())),
      reachability_(std::make_shared<Host::ReachabilitySwitch>()),
      installedClient_(client_),
      installedReachability_(reachability_),
      pump_(Host::PollHttpEveryFrame(loop_.Loop())) {}

NetworkTestHost::~NetworkTestHost() {
    pump_->Dispose();
}

bool NetworkTestHost::RunUntil(const std::function<bool()>& done,
                               std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        loop_->RunFrames(1, FrameStep);
        if (done()) return true;
        StepIdle();
    }
    return true;
}

void NetworkTestHost::Step() {
    loop_->RunFrames(1, FrameStep);
    StepIdle();
}

void NetworkTestHost::StepIdle() {
    // Queued work runs next frame; an exchange in flight is waited on until its socket stirs;
    // otherwise the wait is for work coming back from the thread pool, so only yield.
    if (loop_->PendingWorkCount() > 0) return;
    if (client_->InFlight() > 0) {
        client_->WaitForActivity(std::chrono::milliseconds(1));
    } else {
        std::this_thread::yield();
    }
}

void NetworkTestHost::RunFor(std::chrono::milliseconds duration) {
    RunUntil([] { return false; }, duration);
}

}  // namespace Norvale::Testing

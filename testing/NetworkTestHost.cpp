#include "testing/NetworkTestHost.h"

#include "host/http/HttpFramePump.h"
#include "host/loop/Reactor.h"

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
    // Queued work runs next frame; otherwise the wait is the real loop's between frames: on the
    // reactor, which an exchange's socket or work coming back from the thread pool wakes.
    if (loop_->PendingWorkCount() > 0) return;
    loop_->Reactor().WaitUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(1));
}

void NetworkTestHost::RunFor(std::chrono::milliseconds duration) {
    RunUntil([] { return false; }, duration);
}

}  // namespace Norvale::Testing

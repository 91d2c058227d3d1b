#include "testing/NetworkTestHost.h"

#include "host/http/HttpFramePump.h"

namespace Norvale::Testing {
namespace {

constexpr auto FrameStep = std::chrono::milliseconds(16);

}  // namespace

NetworkTestHost::NetworkTestHost()
    : backend_(TestBackend::Shared()),
      client_(std::make_shared<Host::CurlHttpClient>(
          Host::CurlHttpSettings{.caBundlePath = backend_.CaBundlePath()})),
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
        // Work handed to the thread pool comes back through the main-thread queue; only wait on
        // the network when nothing is queued.
        if (loop_->PendingWorkCount() == 0) client_->WaitForActivity(std::chrono::milliseconds(1));
    }
    return true;
}

void NetworkTestHost::RunFor(std::chrono::milliseconds duration) {
    RunUntil([] { return false; }, duration);
}

}  // namespace Norvale::Testing

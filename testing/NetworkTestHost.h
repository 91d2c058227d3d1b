#pragma once
// Everything a test of network code needs, for the test's scope: a frame loop on a virtual clock,
// the host's libcurl client trusting the test CA (polled every frame), a reachability switch, and
// the shared local test back-end. Frames are stepped until a condition holds, waiting on the
// loop's reactor between them; every wait is bounded by wall time, since the network is real.
//
//   Norvale::Testing::NetworkTestHost host;
//   auto handle = stream.Subscribe(...);
//   ASSERT_TRUE(host.RunUntil([&] { return done; }));

#include "host/http/CurlHttpClient.h"
#include "host/http/ReachabilitySwitch.h"
#include "host/loop/ScopedFrameLoop.h"
#include "platform_if/http/Http.h"
#include "platform_if/http/Reachability.h"
#include "testing/TestBackend.h"

#include <chrono>
#include <functional>
#include <memory>

namespace Norvale::Testing {

class NetworkTestHost {
  public:
    NetworkTestHost();
    ~NetworkTestHost();
    NetworkTestHost(const NetworkTestHost&) = delete;
    NetworkTestHost& operator=(const NetworkTestHost&) = delete;

    TestBackend& Backend() const { return backend_; }
    Host::FrameLoop& Loop() const { return loop_.Loop(); }
    Host::CurlHttpClient& Client() const { return *client_; }
    Host::ReachabilitySwitch& Reachability() const { return *reachability_; }
    std::vector<std::string> UnhandledErrors() const { return loop_.UnhandledErrors(); }

    // Steps 16 ms frames until `done` holds (true) or `timeout` of wall time passes (false).
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Steps frames for `duration` of wall time, whatever happens.
    void RunFor(std::chrono::milliseconds duration);
    // One frame, then the wait a frame loop with nothing to do would make.
    void Step();

  private:
    void StepIdle();

    TestBackend& backend_;
    Host::ScopedFrameLoop loop_;
    std::shared_ptr<Host::CurlHttpClient> client_;
    std::shared_ptr<Host::ReachabilitySwitch> reachability_;
    Engine::ScopedHttpClient installedClient_;
    Engine::ScopedReachability installedReachability_;
    Reactive::DisposablePtr pump_;
};

}  // namespace Norvale::Testing

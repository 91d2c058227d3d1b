#pragma once
// For tests: installs a fresh frame loop on a virtual clock as the process's current one, and puts
// back the previous one when it goes out of scope. The unhandled-error sink is captured too, so a
// test can check what reached no handler.
//
//   Norvale::Host::ScopedFrameLoop host;
//   host->RunFrames(2, std::chrono::milliseconds(100));
//   EXPECT_TRUE(host.UnhandledErrors().empty());

#include "host/loop/FrameLoop.h"

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Norvale::Host {

class ScopedFrameLoop {
  public:
    ScopedFrameLoop();
    ~ScopedFrameLoop();
    ScopedFrameLoop(const ScopedFrameLoop&) = delete;
    ScopedFrameLoop& operator=(const ScopedFrameLoop&) = delete;

    FrameLoop* operator->() const { return loop_.get(); }
    FrameLoop& Loop() const { return *loop_; }
    const std::shared_ptr<FrameLoop>& Shared() const { return loop_; }

    // The errors reported to the sink since this scope began, described as the default sink would.
    std::vector<std::string> UnhandledErrors() const;

  private:
    std::shared_ptr<FrameLoop> loop_;
    std::shared_ptr<Platform::IFrameLoop> previous_;
    std::function<void(std::exception_ptr)> previousHandler_;
    struct Captured {
        std::mutex mutex;
        std::vector<std::string> errors;
    };
    std::shared_ptr<Captured> captured_ = std::make_shared<Captured>();
};

}  // namespace Norvale::Host

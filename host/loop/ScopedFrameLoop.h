#pragma once
// For tests: installs a fresh frame loop on a virtual clock as the process's current one, and puts
// back the previous one when it goes out of scope. The unhandled-error sink is captured too, so a
// test can check what reached no handler.
//
//   Norvale::Host::ScopedFrameLoop host;
//   host->RunFrames(2, std::chrono::milliseconds(100));
//   EXPECT_TRUE(host.UnhandledErrors().empty());

#include "host/loop/FrameLoop.h"
#include "host/loop/UnhandledErrors.h"
#include "platform_if/runtime/ProcessSlot.h"

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Norvale::Host {

class ScopedFrameLoop {
  public:
    ScopedFrameLoop();
    ScopedFrameLoop(const ScopedFrameLoop&) = delete;
    ScopedFrameLoop& operator=(const ScopedFrameLoop&) = delete;

    FrameLoop* operator->() const { return loop_.get(); }
    FrameLoop& Loop() const { return *loop_; }
    const std::shared_ptr<FrameLoop>& Shared() const { return loop_; }

    // The errors reported to the sink since this scope began, described as the default sink would.
    std::vector<std::string> UnhandledErrors() const;

  private:
    struct Captured {
        std::mutex mutex;
        std::vector<std::string> errors;
    };
    std::shared_ptr<Captured> captured_ = std::make_shared<Captured>();
    std::shared_ptr<FrameLoop> loop_;
    // Put back in the reverse order: the handler first, then the loop.
    System::ScopedInstall<Platform::IFrameLoop> installedLoop_;
    System::ScopedInstall<const UnhandledErrors::Handler> installedHandler_;
};

}  // namespace Norvale::Host

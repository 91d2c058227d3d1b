#pragma once
// The hooks of one frame phase, run in the order they were added. Hooks added while the phase runs
// first run in the next frame; a hook removed while the phase runs is not called again, and is
// destroyed only after the phase, so a hook may remove itself. Running an unchanged list allocates
// nothing.

#include "platform_if/rx/Disposable.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace Norvale::Host {

class HookList final : public std::enable_shared_from_this<HookList> {
  public:
    // Main thread. The handle may be disposed from any thread.
    Reactive::DisposablePtr Add(std::function<void()> hook);
    // Main thread. What escapes a hook goes to the unhandled-error sink.
    void Run();
    std::size_t Count() const;

  private:
    struct Entry;
    class Handle;
    void Compact();

    std::vector<std::shared_ptr<Entry>> entries_;
    std::atomic<bool> dirty_{false};
    int running_ = 0;
};

}  // namespace Norvale::Host

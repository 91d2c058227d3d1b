#include "platform_if/runtime/Exceptions.h"
#include "platform_if/time/IFrameLoop.h"

#include <atomic>
#include <utility>

namespace Norvale::Platform {
namespace {

std::shared_ptr<IFrameLoop>& Installed() {
    static std::shared_ptr<IFrameLoop> installed;
    return installed;
}

// Read from any thread without a lock; the owning pointer above keeps it alive.
std::atomic<IFrameLoop*> current{nullptr};

}  // namespace

IFrameLoop& CurrentFrameLoop() {
    IFrameLoop* const frameLoop = current.load(std::memory_order_acquire);
    if (frameLoop == nullptr) {
        throw System::InvalidOperationException("No frame loop is installed.");
    }
    return *frameLoop;
}

bool HasFrameLoop() {
    return current.load(std::memory_order_acquire) != nullptr;
}

std::shared_ptr<IFrameLoop> SetCurrentFrameLoop(std::shared_ptr<IFrameLoop> frameLoop) {
    current.store(frameLoop.get(), std::memory_order_release);
    return std::exchange(Installed(), std::move(frameLoop));
}

}  // namespace Norvale::Platform

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/time/IFrameLoop.h"

#include <utility>

namespace Norvale::Platform {

IFrameLoop& CurrentFrameLoop() {
    // The slot keeps the loop alive until it is replaced, which happens only while no other
    // thread reads it.
    IFrameLoop* const frameLoop = FrameLoopSlot().Peek();
    if (frameLoop == nullptr)
        throw System::InvalidOperationException("No frame loop is installed.");
    return *frameLoop;
}

bool HasFrameLoop() {
    return FrameLoopSlot().Peek() != nullptr;
}

std::shared_ptr<IFrameLoop> SetCurrentFrameLoop(std::shared_ptr<IFrameLoop> frameLoop) {
    return FrameLoopSlot().Install(std::move(frameLoop));
}

System::ProcessSlot<IFrameLoop>& FrameLoopSlot() {
    static System::ProcessSlot<IFrameLoop> slot("Norvale::Platform::CurrentFrameLoop");
    return slot;
}

}  // namespace Norvale::Platform

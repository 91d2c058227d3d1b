/*
 * Puts a virtual-clock loop and a recording error handler into the process-wide slots, and hands
 * out copies of what that handler recorded.
 */
#include "host/loop/ScopedFrameLoop.h"

namespace Norvale::Host {

ScopedFrameLoop::ScopedFrameLoop()
    : loop_(FrameLoop::CreateVirtual()),
      installedLoop_(Platform::FrameLoopSlot(), loop_),
      installedHandler_(UnhandledErrors::HandlerSlot(),
                        std::make_shared<const UnhandledErrors::Handler>(
                            [captured = captured_](std::exception_ptr error) {
                                // The handler shares ownership of the record, so a copy of it that
                                // outlasts this scope still has somewhere to write.
                                std::lock_guard lock(captured->mutex);
                                captured->errors.push_back(UnhandledErrors::Describe(error));
                            })) {}

std::vector<std::string> ScopedFrameLoop::UnhandledErrors() const {
    std::lock_guard lock(captured_->mutex);
    return captured_->errors;
}

}  // namespace Norvale::Host

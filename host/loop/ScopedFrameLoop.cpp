#include "host/loop/ScopedFrameLoop.h"

#include "host/loop/UnhandledErrors.h"

namespace Norvale::Host {

ScopedFrameLoop::ScopedFrameLoop() : loop_(FrameLoop::CreateVirtual()) {
    previous_ = Platform::SetCurrentFrameLoop(loop_);
    previousHandler_ =
        UnhandledErrors::SetHandler([captured = captured_](std::exception_ptr error) {
            std::lock_guard lock(captured->mutex);
            captured->errors.push_back(UnhandledErrors::Describe(error));
        });
}

ScopedFrameLoop::~ScopedFrameLoop() {
    UnhandledErrors::SetHandler(std::move(previousHandler_));
    Platform::SetCurrentFrameLoop(std::move(previous_));
}

std::vector<std::string> ScopedFrameLoop::UnhandledErrors() const {
    std::lock_guard lock(captured_->mutex);
    return captured_->errors;
}

}  // namespace Norvale::Host

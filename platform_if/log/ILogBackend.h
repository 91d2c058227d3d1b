#pragma once

#include "platform_if/log/LogMessage.h"

#include <string>

namespace Engine {

// Where console-log messages end up on this platform (standard error on the host). Called on any
// thread, possibly from several at once: implementations must be thread-safe.
class ILogBackend {
  public:
    virtual ~ILogBackend() = default;

    // The calling thread's stack, outermost frames last, leaving out the innermost `skipFrames`.
    virtual std::string CaptureStackTrace(int skipFrames) const = 0;

    virtual void Write(const LogMessage& message) = 0;
};

}  // namespace Engine

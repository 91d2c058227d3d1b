#pragma once

#include "platform_if/log/LogMessage.h"
#include "platform_if/log/StackTrace.h"

namespace Engine {

// Where console-log messages end up on this platform (standard error on the host). Called on any
// thread, possibly from several at once: implementations must be thread-safe.
class ILogBackend {
  public:
    virtual ~ILogBackend() = default;

    // The calling thread's stack, outermost frames last, leaving out the innermost `skipFrames`
    // and keeping at most `maxFrames`. Called for every message while a hook listens: it should
    // keep addresses and leave naming them to the trace's first reader.
    virtual StackTrace CaptureStackTrace(int skipFrames, int maxFrames) const = 0;

    virtual void Write(const LogMessage& message) = 0;
};

}  // namespace Engine

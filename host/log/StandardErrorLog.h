#pragma once

#include "platform_if/log/ILogBackend.h"

namespace Norvale::Host {

// The host's console log: one line per message, "[SEVERITY] text", written to a file descriptor
// (standard error unless told otherwise) in one write, so that lines from several threads never
// interleave; hook subscribers get the logging thread's stack trace, named when first read.
class StandardErrorLog final : public Engine::ILogBackend {
  public:
    explicit StandardErrorLog(int fileDescriptor = 2) : fileDescriptor_(fileDescriptor) {}

    Engine::StackTrace CaptureStackTrace(int skipFrames, int maxFrames) const override;
    void Write(const Engine::LogMessage& message) override;

  private:
    int fileDescriptor_;
};

}  // namespace Norvale::Host

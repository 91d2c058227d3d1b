#pragma once

#include "platform_if/log/ILogBackend.h"

namespace Norvale::Host {

// The host's console log: one line per message, "[SEVERITY] text", written to a file descriptor
// (standard error unless told otherwise) in one write, so that lines from several threads never
// interleave; hook subscribers get the logging thread's stack trace.
class StandardErrorLog final : public Engine::ILogBackend {
  public:
    explicit StandardErrorLog(int fileDescriptor = 2) : fileDescriptor_(fileDescriptor) {}

    std::string CaptureStackTrace(int skipFrames) const override;
    void Write(const Engine::LogMessage& message) override;

  private:
    int fileDescriptor_;
};

}  // namespace Norvale::Host

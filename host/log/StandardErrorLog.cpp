/*
 * Builds each message as one complete line, then hands it to the descriptor, going on after short
 * or interrupted writes.
 */
#include "host/log/StandardErrorLog.h"

#include "host/log/StackTrace.h"

#include <unistd.h>

#include <cerrno>
#include <string>

namespace Norvale::Host {

Engine::StackTrace StandardErrorLog::CaptureStackTrace(int skipFrames, int maxFrames) const {
    // One more frame to skip: this forwarding method's own.
    return Host::CaptureStackTrace(skipFrames + 1, maxFrames);
}

void StandardErrorLog::Write(const Engine::LogMessage& message) {
    std::string line;
    line.reserve(message.Text.size() + 12);
    line += '[';
    line += Engine::SeverityLabel(message.Type);
    line += "] ";
    line += message.Text;
    line += '\n';

    const char* data = line.data();
    std::size_t left = line.size();
    // If 30 of 50 bytes go out, the next turn sends the last 20.
    while (left > 0) {
        const auto written = ::write(fileDescriptor_, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return;  // nowhere left to report a failing console
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

}  // namespace Norvale::Host

#pragma once

#include "platform_if/log/LogType.h"
#include "platform_if/log/StackTrace.h"

#include <string>

namespace Engine {

// One console-log message as the hook delivers it: the text, the stack trace of the thread that
// logged it (empty where the platform gives none; named only when read) and its kind.
struct LogMessage {
    std::string Text;
    ::Engine::StackTrace StackTrace;
    LogType Type = LogType::Log;
};

}  // namespace Engine

#pragma once
// The kind of a console-log message, as the log hook reports it.

#include <string_view>

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

// "Error", "Assert", "Warning", "Log" or "Exception".
std::string_view ToString(LogType type);

// The severity as the console writes it: "ERROR", "ASSERT", "WARNING", "INFO" or "EXCEPTION".
std::string_view SeverityLabel(LogType type);

// True for the kinds written at the console's error level (error, assert, exception).
constexpr bool IsErrorLevel(LogType type) {
    return type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
}

}  // namespace Engine

/*
 * Turns a message kind into fixed text in two forms, a mixed-case name and an upper-case console
 * label. The views point at string literals, so they stay valid for the whole run.
 */
#include "platform_if/log/LogType.h"

namespace Engine {

std::string_view ToString(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Log";
}

std::string_view SeverityLabel(LogType type) {
    switch (type) {
        case LogType::Error:
            return "ERROR";
        case LogType::Assert:
            return "ASSERT";
        case LogType::Warning:
            return "WARNING";
        case LogType::Log:
            // The one label that is not its kind's name in capitals: Log gives "INFO".
            return "INFO";
        case LogType::Exception:
            return "EXCEPTION";
    }
    return "INFO";
}

}  // namespace Engine

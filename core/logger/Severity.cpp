/*
 * Names the known severities in a switch without a default; an unnamed value falls past it, so 7
 * gives "7".
 */
#include "core/logger/Severity.h"

namespace Norvale::Logger::Severities {

std::string ToString(Severity severity) {
    switch (severity) {
        case Severity::Debug:
            return "Debug";
        case Severity::Info:
            return "Info";
        case Severity::Error:
            return "Error";
    }
    return std::to_string(static_cast<std::int32_t>(severity));
}

}  // namespace Norvale::Logger::Severities

#pragma once

#include <cstdint>
#include <string>

namespace Norvale::Logger::Severities {

enum class Severity : std::int32_t { Debug = 0, Info = 1, Error = 2 };

// "Debug", "Info" or "Error"; the number for a value outside the enumeration.
std::string ToString(Severity severity);

}  // namespace Norvale::Logger::Severities

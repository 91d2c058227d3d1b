#pragma once

#include "core/logger/Severity.h"

#include <string>

namespace Norvale::Logger {

// Which lines pass: by severity, then by tag. Both throw System::ArgumentOutOfRangeException
// naming "severity" for a value outside the enumeration.
class ILogValidatorService {
  public:
    virtual ~ILogValidatorService() = default;

    virtual bool IsAllowedToLog(const std::string& tag, Severities::Severity severity) const = 0;
    virtual bool IsSeverityEnabled(Severities::Severity severity) const = 0;
};

}  // namespace Norvale::Logger

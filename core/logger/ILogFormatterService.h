/*
 * Turns a message, its caller and its severity into the text of a line, leaving the layout to
 * implementations.
 */
#pragma once

#include "core/logger/LogCaller.h"
#include "core/logger/Severity.h"

#include <string>

namespace Norvale::Logger {

class ILogFormatterService {
  public:
    virtual ~ILogFormatterService() = default;

    virtual std::string FormatLog(const LogCaller& caller, const std::string& message,
                                  Severities::Severity severity) const = 0;
};

}  // namespace Norvale::Logger

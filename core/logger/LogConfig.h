#pragma once

#include <string>

namespace Norvale::Logger {

class LogConfig {
  public:
    LogConfig() = delete;

    // The settings asset of every build.
    static std::string GetEnvironmentLoggerSettingName() { return "LoggerSettings_Production"; }
};

}  // namespace Norvale::Logger

/*
 * Holds the layout choices for log lines, with JSON conversions that nlohmann finds by
 * argument-dependent lookup, so they must stay in the namespace of the struct.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Norvale::Logger::Settings {

struct LogFormatSettings {
    // Reading JSON fills an existing record, so one must be constructible without arguments.
    LogFormatSettings() = default;
    LogFormatSettings(bool showCallerFullName, std::string messageFormat)
        : ShowCallerFullName(showCallerFullName), MessageFormat(std::move(messageFormat)) {}

    bool ShowCallerFullName = false;
    // With the placeholders "{TIMESTAMP}", "{SEVERITY}", "{LOG_TAG}" and "{MESSAGE}".
    std::string MessageFormat;
};

void to_json(nlohmann::json& json, const LogFormatSettings& settings);
void from_json(const nlohmann::json& json, LogFormatSettings& settings);

}  // namespace Norvale::Logger::Settings

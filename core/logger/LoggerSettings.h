#pragma once
// The logger's settings asset, "Logger/LoggerSettings_Production" among the resources: the line
// format and the filter of each severity. A member the asset leaves out keeps a new asset's value.

#include "core/logger/settings/LogFormatSettings.h"
#include "core/logger/settings/SeveritySettings.h"

#include <nlohmann/json_fwd.hpp>

namespace Norvale::Logger::VantaDelivery {

struct LoggerSettings {
    Settings::LogFormatSettings LogFormatSettings{
        true, "[{TIMESTAMP}] [{SEVERITY}] [{LOG_TAG}]: {MESSAGE}"};
    Settings::SeveritySettings Debug{"Debug"};
    Settings::SeveritySettings Info{"Info"};
    Settings::SeveritySettings Error{"Error"};

    // Appends an enabled entry with an empty tag to Debug.
    void AddDebugTagSettings() { Debug.AddTag(Settings::TagSettings{}); }
};

void to_json(nlohmann::json& json, const LoggerSettings& settings);
void from_json(const nlohmann::json& json, LoggerSettings& settings);

}  // namespace Norvale::Logger::VantaDelivery

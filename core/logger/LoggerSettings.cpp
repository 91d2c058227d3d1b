/*
 * Converts the logger's settings to and from JSON, one key per member. Reading assigns only the
 * members whose keys are present, so whatever the target already holds serves as the default. The
 * JSON library finds both functions by argument-dependent lookup, so they must stay in the
 * namespace of LoggerSettings.
 */
#include "core/logger/LoggerSettings.h"

#include <nlohmann/json.hpp>

namespace Norvale::Logger::VantaDelivery {

void to_json(nlohmann::json& json, const LoggerSettings& settings) {
    json = {{"logFormatSettings", settings.LogFormatSettings},
            {"debug", settings.Debug},
            {"info", settings.Info},
            {"error", settings.Error}};
}

void from_json(const nlohmann::json& json, LoggerSettings& settings) {
    // `at` throws on a missing key, so each read is guarded by `contains`.
    if (json.contains("logFormatSettings"))
        json.at("logFormatSettings").get_to(settings.LogFormatSettings);
    if (json.contains("debug")) json.at("debug").get_to(settings.Debug);
    if (json.contains("info")) json.at("info").get_to(settings.Info);
    if (json.contains("error")) json.at("error").get_to(settings.Error);
}

}  // namespace Norvale::Logger::VantaDelivery

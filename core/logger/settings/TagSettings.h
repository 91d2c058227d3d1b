#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Norvale::Logger::Settings {

// One tag prefix of a severity's filter.
struct TagSettings {
    std::string Tag;
    bool Enable = true;

    friend bool operator==(const TagSettings&, const TagSettings&) = default;
};

void to_json(nlohmann::json& json, const TagSettings& settings);
void from_json(const nlohmann::json& json, TagSettings& settings);

}  // namespace Norvale::Logger::Settings

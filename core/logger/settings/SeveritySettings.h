#pragma once

#include "core/logger/settings/TagSettings.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Norvale::Logger::Settings {

// The filter of one severity: every tag, or only tags that start with an enabled prefix.
struct SeveritySettings {
    SeveritySettings() = default;
    explicit SeveritySettings(std::string name) : Name(std::move(name)) {}

    std::string Name;
    bool LogAll = true;
    std::vector<TagSettings> Tags;

    void AddTag(TagSettings tag) { Tags.push_back(std::move(tag)); }
    // Removes the first entry equal to `tag`, if any.
    void RemoveTag(const TagSettings& tag);

    // True with LogAll; otherwise when an enabled, non-empty prefix starts the tag, ignoring case.
    bool HasTag(const std::string& tag) const;
};

void to_json(nlohmann::json& json, const SeveritySettings& settings);
void from_json(const nlohmann::json& json, SeveritySettings& settings);

}  // namespace Norvale::Logger::Settings

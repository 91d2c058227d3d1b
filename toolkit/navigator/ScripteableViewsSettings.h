#pragma once
// The view settings asset ("Settings/ViewSettings"): the table from view id to stored template.
// The running client only reads it; Add and RemoveDeletedViewSettings serve the tooling that fills
// it. A template "still exists" while the current scene world has it registered.
//
//   { "settings": [ { "viewName": "HomeScreen", "viewTemplate": "HomeScreen" } ] }

#include "toolkit/navigator/ViewSetting.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

class ScripteableViewsSettings {
  public:
    std::vector<ViewSetting> Settings;

    // Drops the entries whose template is gone, then appends `setting`.
    void Add(ViewSetting setting);
    // The entries whose template still exists, in order; the asset's own list is left alone.
    std::vector<ViewSetting> RemoveDeletedViewSettings() const;
};

void from_json(const nlohmann::json& json, ScripteableViewsSettings& settings);
void to_json(nlohmann::json& json, const ScripteableViewsSettings& settings);

/*
 * Converts the view settings to and from JSON and keeps the table free of entries whose template
 * the current world lacks.
 */
#include "toolkit/navigator/ScripteableViewsSettings.h"

#include "platform_if/scene/World.h"

#include <nlohmann/json.hpp>

#include <utility>

// Both keys are required: at throws when one is missing.
void from_json(const nlohmann::json& json, ViewSetting& setting) {
    json.at("viewName").get_to(setting.ViewName);
    json.at("viewTemplate").get_to(setting.ViewTemplate);
}

void to_json(nlohmann::json& json, const ViewSetting& setting) {
    json = {{"viewName", setting.ViewName}, {"viewTemplate", setting.ViewTemplate}};
}

// A missing "settings" key gives an empty table instead of an error.
void from_json(const nlohmann::json& json, ScripteableViewsSettings& settings) {
    settings.Settings = json.value("settings", std::vector<ViewSetting>{});
}

void to_json(nlohmann::json& json, const ScripteableViewsSettings& settings) {
    json = {{"settings", settings.Settings}};
}

void ScripteableViewsSettings::Add(ViewSetting setting) {
    // Pruning comes before the append, so the new entry is kept even if its template is not
    // registered yet.
    Settings = RemoveDeletedViewSettings();
    Settings.push_back(std::move(setting));
}

std::vector<ViewSetting> ScripteableViewsSettings::RemoveDeletedViewSettings() const {
    const Norvale::Scene::World& world = Norvale::Scene::World::Current();
    std::vector<ViewSetting> kept;
    for (const ViewSetting& setting : Settings) {
        if (world.HasTemplate(setting.ViewTemplate)) kept.push_back(setting);
    }
    return kept;
}

#pragma once
// One entry of the view settings: a view id and the stored template (by its registered name) that
// the game's view providers instantiate for it.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <utility>

class ViewSetting {
  public:
    ViewSetting() = default;
    ViewSetting(std::string viewName, std::string viewTemplate)
        : ViewName(std::move(viewName)), ViewTemplate(std::move(viewTemplate)) {}

    std::string ViewName;
    // The name of a template registered with the scene; its root carries the view's component.
    std::string ViewTemplate;

    friend bool operator==(const ViewSetting&, const ViewSetting&) = default;
};

void from_json(const nlohmann::json& json, ViewSetting& setting);
void to_json(nlohmann::json& json, const ViewSetting& setting);

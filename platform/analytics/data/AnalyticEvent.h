#pragma once
// A declared event: its key and the property names it must carry.
//
//   auto event = AnalyticEvent::With("mon_buy_booster", {"pack"});
//   event.HasRequieredProperties(properties.Data());

#include "platform/analytics/data/Properties.h"

#include <string>
#include <utility>
#include <vector>

namespace Norvale::Analytics {

struct AnalyticEvent {
    std::string Key;
    std::vector<std::string> RequiredProperties;

    AnalyticEvent() = default;
    AnalyticEvent(std::string key, std::vector<std::string> requiredProperties)
        : Key(std::move(key)), RequiredProperties(std::move(requiredProperties)) {}

    static AnalyticEvent With(std::string key, std::vector<std::string> requiredProperties) {
        return AnalyticEvent(std::move(key), std::move(requiredProperties));
    }

    // True when every required name is a key of `map` (always, when none is required).
    bool HasRequieredProperties(const Properties::Map& map) const {
        for (const auto& name : RequiredProperties) {
            if (!map.ContainsKey(name)) return false;
        }
        return true;
    }
};

}  // namespace Norvale::Analytics

#pragma once
// One entry of the league table: the league, its promotion and relegation sizes, the translation
// key of its name, its badge (a sprite's resource name) and its colour.
//
//   {"league": "Silver", "topPromoting": 10, "bottomDescendant": 10, "nameKey": "league_silver",
//    "icon": "Leagues/Icons/Silver", "tint": "#C0C8D8FF"}

#include "platform_if/scene/Color.h"
#include "progression/leagues/Core/Domain/LeagueId.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace Norvale::Features::Leagues::Infrastructure {

class VantaLeagueConfig {
  public:
    VantaLeagueConfig() = default;
    VantaLeagueConfig(Core::Domain::LeagueId league, std::int32_t topPromoting,
                      std::int32_t bottomDescendant, std::string nameKey = {},
                      std::string icon = {}, Scene::Color tint = Scene::Color::White());

    Core::Domain::LeagueId League() const { return league_; }
    std::int32_t TopPromoting() const { return topPromoting_; }
    std::int32_t BottomDescendant() const { return bottomDescendant_; }
    const std::string& NameKey() const { return nameKey_; }
    const std::string& Icon() const { return icon_; }
    Scene::Color Tint() const { return tint_; }

    // Members the asset leaves out keep their defaults; a league that is not a name, a number that
    // is not a 32-bit whole number or a colour that is not "#RRGGBB[AA]" is rejected.
    friend void from_json(const nlohmann::json& json, VantaLeagueConfig& config);

  private:
    Core::Domain::LeagueId league_ = Core::Domain::LeagueId::None;
    std::int32_t topPromoting_ = 0;
    std::int32_t bottomDescendant_ = 0;
    std::string nameKey_;
    std::string icon_;
    Scene::Color tint_ = Scene::Color::White();
};

}  // namespace Norvale::Features::Leagues::Infrastructure

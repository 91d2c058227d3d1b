#pragma once
// One car's editor-made configuration. A new asset can be bought from the lowest league on; its
// other fields start empty.
//
//   {"carId": "Rocket", "carView": {"name": "Cars/Rocket", "bodyColors": {"colors": ["#E53935"]}},
//    "purchasable": true, "minimumLeagueRequired": "Silver", "localizationKey": "car_rocket",
//    "preview": "Cars/Previews/Rocket", "hiddenPreview": "Cars/Previews/RocketHidden",
//    "opponentChanceToOwn": [{"leagueId": "Wood", "chanceToOwn": 0}]}

#include "economy/customization/Core/Domain/CarConfig.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Norvale::Features::Customization::Infrastructure {

class CarConfigAsset final : public Core::Domain::CarConfig {
  public:
    CarConfigAsset() = default;
    CarConfigAsset(Core::Domain::CarId carId, Core::Domain::CarViewTemplate carView,
                   std::vector<Core::Domain::ChanceByLeague> opponentChanceToOwn = {},
                   bool purchasable = true,
                   Leagues::Core::Domain::LeagueId minimumLeagueRequired =
                       Leagues::Core::Domain::LeagueId::Wood);

    Core::Domain::CarId CarId() const override { return carId_; }
    const Core::Domain::CarViewTemplate& CarView() const override { return carView_; }
    bool Purchasable() const override { return purchasable_; }
    Leagues::Core::Domain::LeagueId MinimumLeagueRequired() const override {
        return minimumLeagueRequired_;
    }
    const std::string& LocalizationKey() const override { return localizationKey_; }
    const std::string& Preview() const override { return preview_; }
    const std::string& HiddenPreview() const override { return hiddenPreview_; }
    const std::vector<Core::Domain::ChanceByLeague>& OpponentChanceToOwn() const override {
        return opponentChanceToOwn_;
    }

    // Members the asset leaves out keep their defaults; names that are not a car's or a league's,
    // numbers that are not 32-bit whole numbers and colours that are not "#RRGGBB[AA]" are
    // rejected.
    friend void from_json(const nlohmann::json& json, CarConfigAsset& asset);

  private:
    Core::Domain::CarId carId_ = Core::Domain::CarId::Classic;
    Core::Domain::CarViewTemplate carView_;
    bool purchasable_ = true;
    Leagues::Core::Domain::LeagueId minimumLeagueRequired_ = Leagues::Core::Domain::LeagueId::Wood;
    std::string localizationKey_;
    std::string preview_;
    std::string hiddenPreview_;
    std::vector<Core::Domain::ChanceByLeague> opponentChanceToOwn_;
};

}  // namespace Norvale::Features::Customization::Infrastructure

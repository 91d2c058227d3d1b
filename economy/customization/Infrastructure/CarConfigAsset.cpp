/*
 * Fills a car's configuration from JSON, with one from_json overload per nested type. Reading a
 * CarConfigAsset leads to its CarViewTemplate and its ChanceByLeague entries, and the template
 * leads on to a ColorsList, so a bad value deep down rejects the car around it. A member that is
 * left out takes the fallback passed where it is read.
 */
#include "economy/customization/Infrastructure/CarConfigAsset.h"

#include "app/shared/utils/AssetFields.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Norvale::Features::Customization::Core::Domain {

void from_json(const nlohmann::json& json, ColorsList& list) {
    Utils::AssetFields::RequireObject(json, "a colour list");
    // Emptied first, so reading into a list that already holds colours replaces them, and a
    // missing "colors" gives an empty list.
    list.Colors.clear();
    const auto colors = json.find("colors");
    if (colors == json.end()) return;
    // The JSON library iterates a plain value as a single element, so without this check "colors":
    // "#123456" would pass as a list of one colour.
    if (!colors->is_array()) Utils::AssetFields::Reject(*colors, "\"colors\" must be an array");
    for (const auto& color : *colors) list.Colors.push_back(Utils::AssetFields::Color(color));
}

void from_json(const nlohmann::json& json, CarViewTemplate& view) {
    Utils::AssetFields::RequireObject(json, "a car template");
    view.Name = Utils::AssetFields::At<std::string>(json, "name", {});
    view.BodyColors = Utils::AssetFields::At<ColorsList>(json, "bodyColors", {});
}

void from_json(const nlohmann::json& json, ChanceByLeague& chance) {
    Utils::AssetFields::RequireObject(json, "a chance by league");
    chance.LeagueId =
        Utils::AssetFields::EnumAt(json, "leagueId", Leagues::Core::Domain::LeagueIdNames,
                                   Leagues::Core::Domain::LeagueId::None);
    // An entry that names a league but no chance counts as 0 and takes the car out of that
    // league's opponent draw, whereas a league without an entry gets weight 1.
    chance.ChanceToOwn = Utils::AssetFields::At<std::int32_t>(json, "chanceToOwn", 0);
}

}  // namespace Norvale::Features::Customization::Core::Domain

namespace Norvale::Features::Customization::Infrastructure {

namespace AssetFields = Utils::AssetFields;
using Leagues::Core::Domain::LeagueId;

CarConfigAsset::CarConfigAsset(Core::Domain::CarId carId, Core::Domain::CarViewTemplate carView,
                               std::vector<Core::Domain::ChanceByLeague> opponentChanceToOwn,
                               bool purchasable, LeagueId minimumLeagueRequired)
    : carId_(carId),
      carView_(std::move(carView)),
      purchasable_(purchasable),
      minimumLeagueRequired_(minimumLeagueRequired),
      opponentChanceToOwn_(std::move(opponentChanceToOwn)) {}

void from_json(const nlohmann::json& json, CarConfigAsset& asset) {
    AssetFields::RequireObject(json, "a car configuration");
    asset = CarConfigAsset();
    asset.carId_ =
        AssetFields::EnumAt(json, "carId", Core::Domain::CarIdNames, Core::Domain::CarId::Classic);
    asset.carView_ = AssetFields::At<Core::Domain::CarViewTemplate>(json, "carView", {});
    // This fallback and the next repeat the member initialisers and constructor defaults in the
    // header; change them together, or a car read from {} will differ from a default-built one.
    asset.purchasable_ = AssetFields::At<bool>(json, "purchasable", true);
    asset.minimumLeagueRequired_ = AssetFields::EnumAt(
        json, "minimumLeagueRequired", Leagues::Core::Domain::LeagueIdNames, LeagueId::Wood);
    asset.localizationKey_ = AssetFields::At<std::string>(json, "localizationKey", {});
    asset.preview_ = AssetFields::At<std::string>(json, "preview", {});
    asset.hiddenPreview_ = AssetFields::At<std::string>(json, "hiddenPreview", {});
    asset.opponentChanceToOwn_ =
        AssetFields::At<std::vector<Core::Domain::ChanceByLeague>>(json, "opponentChanceToOwn", {});
}

}  // namespace Norvale::Features::Customization::Infrastructure

/*
 * Reads the league table from its JSON asset and answers look-ups from the order of its entries.
 * Load decodes the outer object, whose from_json checks the array and hands each element to the
 * entry's own from_json; the entries then go into the table unchanged. Domain leagues are built
 * anew on each call, and GetLeague relies on GetLeagueConfig, which scans from the front, so the
 * first of two entries with the same id is the one found.
 */
#include "progression/leagues/Infrastructure/VantaLeaguesConfigs.h"

#include "app/shared/utils/AssetFields.h"
#include "app/shared/utils/CollectionsExtensions.h"
#include "platform_if/resources/JsonAsset.h"

#include <string>
#include <utility>

namespace Norvale::Features::Leagues::Infrastructure {

using Core::Domain::League;
using Core::Domain::LeagueId;
using Core::Domain::LeagueOffset;
namespace AssetFields = Utils::AssetFields;

VantaLeagueConfig::VantaLeagueConfig(LeagueId league, std::int32_t topPromoting,
                                     std::int32_t bottomDescendant, std::string nameKey,
                                     std::string icon, Scene::Color tint)
    : league_(league),
      topPromoting_(topPromoting),
      bottomDescendant_(bottomDescendant),
      nameKey_(std::move(nameKey)),
      icon_(std::move(icon)),
      tint_(tint) {}

void from_json(const nlohmann::json& json, VantaLeagueConfig& config) {
    AssetFields::RequireObject(json, "a league table entry");
    // An entry without this member is accepted as None, while a text that is no league name is
    // rejected.
    config.league_ =
        AssetFields::EnumAt(json, "league", Core::Domain::LeagueIdNames, LeagueId::None);
    config.topPromoting_ = AssetFields::At<std::int32_t>(json, "topPromoting", 0);
    config.bottomDescendant_ = AssetFields::At<std::int32_t>(json, "bottomDescendant", 0);
    config.nameKey_ = AssetFields::At<std::string>(json, "nameKey", {});
    config.icon_ = AssetFields::At<std::string>(json, "icon", {});
    config.tint_ = AssetFields::ColorAt(json, "tint", Scene::Color::White());
}

namespace {

// Gives the asset's outer object a type of its own to decode into. Its from_json must stay in the
// same namespace, where the JSON library finds it by argument-dependent lookup.
struct LeaguesTableAsset {
    std::vector<VantaLeagueConfig> Leagues;
};

void from_json(const nlohmann::json& json, LeaguesTableAsset& asset) {
    AssetFields::RequireObject(json, "the league table");
    const auto leagues = json.find("leagues");
    // The end test has to come first, since the iterator may not be dereferenced when the member
    // is missing.
    if (leagues == json.end() || !leagues->is_array()) {
        AssetFields::Reject(json, "the league table needs its array \"leagues\"");
    }
    asset.Leagues = leagues->get<std::vector<VantaLeagueConfig>>();
}

League ToLeague(const VantaLeagueConfig& config, std::int32_t level) {
    return League(config.League(), config.TopPromoting(), config.BottomDescendant(), level);
}

}  // namespace

VantaLeaguesConfigs::VantaLeaguesConfigs(std::vector<VantaLeagueConfig> leagues)
    : leagues_(std::move(leagues)) {}

std::shared_ptr<VantaLeaguesConfigs> VantaLeaguesConfigs::Load(std::string_view resourceName) {
    auto asset = Engine::Resources::Load<LeaguesTableAsset>(resourceName);
    // Null stands for a missing resource only; one that is there but malformed has already thrown
    // while it was decoded.
    if (!asset) {
        throw System::InvalidOperationException("The league table \"" + std::string(resourceName) +
                                                "\" is missing");
    }
    return std::make_shared<VantaLeaguesConfigs>(std::move(asset->Leagues));
}

std::vector<League> VantaLeaguesConfigs::GetLeagues() const {
    std::vector<League> leagues;
    leagues.reserve(leagues_.size());
    // Levels count entries, whatever their ids: the second entry gets 1 even when it is None or
    // repeats the first.
    std::int32_t level = 0;
    for (const auto& config : leagues_) leagues.push_back(ToLeague(config, level++));
    return leagues;
}

League VantaLeaguesConfigs::GetLeague(LeagueId id) const {
    // The level is 0 wherever the entry stands: Silver as third entry has level 2 in GetLeagues
    // but 0 here. Value throws InvalidOperationException when the table lacks the id.
    return ToLeague(GetLeagueConfig(id).Value(), 0);
}

Functional::Maybe::Maybe<VantaLeagueConfig> VantaLeaguesConfigs::GetLeagueConfig(
    LeagueId id) const {
    for (const auto& config : leagues_) {
        if (config.League() == id) return Functional::Maybe::ToMaybe(config);
    }
    return Functional::Maybe::Nothing;
}

LeagueId VantaLeaguesConfigs::ApplyOffset(LeagueId id, LeagueOffset offset) const {
    // The empty test also guards the back and front calls below, which need at least one entry.
    if (id == LeagueId::None || leagues_.empty()) return LeagueId::None;
    if (id == leagues_.back().League() && offset == LeagueOffset::Next) return LeagueId::None;
    if (id == leagues_.front().League() && offset == LeagueOffset::Previous) return LeagueId::None;
    const auto index = CollectionsExtensions::GetIndexMaybe(
        leagues_, [id](const VantaLeagueConfig& config) { return config.League() == id; });
    if (index.IsNothing()) return LeagueId::None;
    // Signed 64-bit arithmetic lets a step below the first entry show as -1 instead of wrapping
    // round. Gold at index 4 with Previous gives 3, Silver2.
    const auto target =
        static_cast<std::int64_t>(index.Value()) + static_cast<std::int32_t>(offset);
    // A table that holds an id twice can still point past an end from its second entry.
    if (target < 0 || target >= static_cast<std::int64_t>(leagues_.size())) return LeagueId::None;
    return leagues_[static_cast<std::size_t>(target)].League();
}

}  // namespace Norvale::Features::Leagues::Infrastructure

#pragma once
// The stored templates of the seasonal ranking: a row per tier, the two league separators, the
// reward tooltip, the seasonal ranking popup and screen (each with a list filled on show and the
// season countdown). The game registers them with its world before the scene loads; the
// separators read the league table from the registry when they are made.
//
//   RegisterRankingTemplates(world, defaultAvatars);

#include "app/shared/ui/avatar/DefaultAvatars.h"
#include "platform_if/scene/World.h"
#include "progression/ranking/VantaDelivery/Widgets/VantaRankingWidget.h"

#include <memory>

namespace Norvale::Features::Ranking::VantaDelivery {

inline constexpr const char* GoldRowTemplate = "RankingRowGold";
inline constexpr const char* SilverRowTemplate = "RankingRowSilver";
inline constexpr const char* BronzeRowTemplate = "RankingRowBronze";
inline constexpr const char* StoneRowTemplate = "RankingRowStone";
inline constexpr const char* PromoteMarkerTemplate = "RankingPromoteMarker";
inline constexpr const char* DescentMarkerTemplate = "RankingDescentMarker";
inline constexpr const char* RewardTooltipTemplate = "RankingRewardTooltip";
inline constexpr const char* SeasonalRankingPopupTemplate = "SeasonalRankingPopup";
inline constexpr const char* SeasonalRankingScreenTemplate = "SeasonalRankingScreen";

// Rows are this high and the list's view this high in the templates.
inline constexpr float RowHeight = 80.0f;
inline constexpr float ListViewHeight = 600.0f;

// A list under `parent` as the templates make it: rows bound by tier, both separators, the
// content inside a view ListViewHeight high and an empty message. For templates of other views.
std::shared_ptr<Widgets::VantaRankingWidget> AddRankingList(Scene::World& world,
                                                            Scene::GameObject& parent,
                                                            bool refreshOnShow);

void RegisterRankingTemplates(Scene::World& world,
                              std::shared_ptr<Application::SharedUI::DefaultAvatars> avatars);

}  // namespace Norvale::Features::Ranking::VantaDelivery

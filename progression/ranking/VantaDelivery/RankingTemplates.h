#pragma once
// The stored templates of the seasonal ranking: a row per tier, the two league separators, the
// reward tooltip, the seasonal ranking popup and screen (each with a list filled on show and the
// season countdown) and the screen's home tab button. The game registers them with its world before
// the scene loads; the separators read the league table from the registry when they are made.
//
//   RegisterRankingTemplates(world, defaultAvatars);
//
// - Templates: `VantaDelivery::RegisterRankingTemplates(world, defaultAvatars)` (call it with the
//   game's other templates before the start scene loads) registers a row per tier ("RankingRowGold"
//   ... "RankingRowStone"), the separators "RankingPromoteMarker" / "RankingDescentMarker" (keys
//   "ranking_promotion_zone" / "ranking_descent_zone" with the league name in "@%1"; the league
//   table is resolved from the registry when one is made), the tooltip "RankingRewardTooltip" and
//   the views "SeasonalRankingPopup" and "SeasonalRankingScreen". Put a list into a view of your
//   own with `VantaDelivery::AddRankingList(world, parent, refreshOnShow)`.
// - The list (`Widgets::VantaRankingWidget`) builds its presenter from the registry when it wakes
//   (`GetSeasonalRanking`, `RefreshSeasonalRanking`, `UserIdProvider`, `MaskDisplayName`,
//   `LeaguesService`; rows also `FeatureCheck`, `SocialAvatarProvider`, `MetricsService`, markers
//   `Translation::Translator`). Enabling fills it (from a fetch with `refreshOnShow`, else from the
//   cache), disabling empties it at once and stops the scroll. After a race:
//   `list->GetRankingPositionUpdater()->UpdatePlayerPosition()` fetches, fills and yields one unit.
//   A row of your own: `Widgets::RankingItemView::Populate(position, user, points, reward,
//   isCurrentPlayer)`, then `SetTrophies(points)`.
// - Entry widgets (`VantaDelivery/Widgets/`): `VantaRankingButtonWidget` (needs the `Navigator`;
//   pushes `SeasonalRankingPopupProvider::View()`), `VantaRankingSeasonCountDownWidget` (needs
//   `ServerClockService`), `VantaRankingTabBarBadgeHandler` (on the tab's `TabBarButton`; needs
//   `UserLocalStorage` and `Clock`), `RankingRewardTooltipController::SetupReward(reward,
//   direction)`, `VantaSeasonStateChecker` (pushes `EndSeason::EndSeasonProvider::View()`, the
//   cached "EndSeasonPopup", and only logs a warning while the scene has no such template).
// - Tests: `testing/RankingTestSupport.h`: `Testing::RankingScene` (fixture: scene, views canvas,
//   navigator, the registry above over a `ScriptedRankingGateway` with `AnswerAtOnce`,
//   `AnswerOnReply`, `Reply`, `Fail`), `RankingWorld` (the same without the navigator, for
//   benchmarks) and `RankingOf(rows, playerPlace, season)`.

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
// The home tab button of the seasonal ranking screen, with its badge handler.
inline constexpr const char* RankingTabButtonTemplate = "RankingTabButton";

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

#pragma once
// Fills the ranking list: on each enabling from a new fetch (refreshOnShow) or from the cache, and
// on request of the race reward screen through RankingPositionUpdater. A fill clears the list,
// adds one row per position (the player's under the locally stored name), the separator after the
// last row promoted to the next league and the one before the rows that drop to the previous
// league, fixes the content's height and starts the scroll to the player's row. Main thread only.
//
//   auto presenter = std::make_shared<RankingWidgetPresenter>(widget, get, refresh, userIds,
//                                                             mask, leagues, true);

#include "app/features/displayname/MaskDisplayName.h"
#include "app/shared/account/UserIdProvider.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "progression/leagues/Core/Services/LeaguesService.h"
#include "progression/ranking/Core/Actions/GetSeasonalRanking.h"
#include "progression/ranking/Core/Actions/RefreshSeasonalRanking.h"
#include "progression/ranking/Core/Domain/RankingPositionUpdater.h"
#include "progression/ranking/Presentation/RankingWidget.h"

#include <memory>

namespace Norvale::Features::Ranking::Presentation {

class RankingWidgetPresenter final : public Core::Domain::RankingPositionUpdater,
                                     public std::enable_shared_from_this<RankingWidgetPresenter> {
  public:
    // Listens to the widget's enabled and disabled events for as long as it lives.
    RankingWidgetPresenter(RankingWidget& widget,
                           std::shared_ptr<Core::Actions::GetSeasonalRanking> getSeasonalRanking,
                           std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh,
                           std::shared_ptr<Application::UserIdProvider> userIdProvider,
                           std::shared_ptr<DisplayName::MaskDisplayName> maskDisplayName,
                           std::shared_ptr<Leagues::Core::Services::LeaguesService> leaguesService,
                           bool refreshOnShow);
    ~RankingWidgetPresenter() override;
    RankingWidgetPresenter(const RankingWidgetPresenter&) = delete;
    RankingWidgetPresenter& operator=(const RankingWidgetPresenter&) = delete;

    // The fetch is not tied to the widget: a reply after it was disabled still fills the list.
    void Present();
    void Clear();
    Reactive::Observable<Reactive::Unit> UpdatePlayerPosition() override;

    void Fill(const Core::Domain::SeasonalRanking& ranking);

  private:
    RankingWidget& widget_;
    std::shared_ptr<Core::Actions::GetSeasonalRanking> getSeasonalRanking_;
    std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh_;
    std::shared_ptr<Application::UserIdProvider> userIdProvider_;
    std::shared_ptr<DisplayName::MaskDisplayName> maskDisplayName_;
    std::shared_ptr<Leagues::Core::Services::LeaguesService> leaguesService_;
    bool refreshOnShow_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Ranking::Presentation

#pragma once
// Refreshes the ranking cache on every race countdown ("CountdownEvent"), for the whole run.

#include "app/di/Constructors.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "platform_if/rx/Disposable.h"
#include "progression/ranking/Core/Actions/RefreshSeasonalRanking.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Ranking::Infrastructure {

class RankingEventHandler {
  public:
    using Constructors = std::tuple<
        Application::Ctor<Application::ApplicationEventBus, Core::Actions::RefreshSeasonalRanking>>;
    RankingEventHandler(std::shared_ptr<Application::ApplicationEventBus> eventBus,
                        std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh);
    ~RankingEventHandler();
    RankingEventHandler(const RankingEventHandler&) = delete;
    RankingEventHandler& operator=(const RankingEventHandler&) = delete;

    // A second call keeps the one subscription.
    void Start();

  private:
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh_;
    Reactive::DisposablePtr listening_;
};

}  // namespace Norvale::Features::Ranking::Infrastructure

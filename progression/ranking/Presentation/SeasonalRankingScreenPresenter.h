#pragma once
// Logs the navigation event "view_ranking" on every enabling of the seasonal ranking screen.

#include "app/shared/metrics/MetricsService.h"
#include "app/shared/ui/Presentable.h"

#include <memory>

namespace Norvale::Features::Ranking::Presentation {

class SeasonalRankingScreenPresenter final {
  public:
    static constexpr const char* ViewEvent = "view_ranking";

    // Weak: the screen owns its presenter.
    SeasonalRankingScreenPresenter(std::weak_ptr<Application::SharedUI::Presentable> screen,
                                   std::shared_ptr<Metrics::MetricsService> metricsService);
    ~SeasonalRankingScreenPresenter();
    SeasonalRankingScreenPresenter(const SeasonalRankingScreenPresenter&) = delete;
    SeasonalRankingScreenPresenter& operator=(const SeasonalRankingScreenPresenter&) = delete;

  private:
    void Present();

    std::weak_ptr<Application::SharedUI::Presentable> screen_;
    std::shared_ptr<Metrics::MetricsService> metricsService_;
    Scene::Event<>::Token enabledToken_ = 0;
};

}  // namespace Norvale::Features::Ranking::Presentation

#pragma once
// Logs the navigation event "view_ranking" on every enabling of the seasonal ranking screen.

#include "app/shared/metrics/MetricsService.h"
#include "app/shared/ui/Presentable.h"
#include "platform_if/rx/CompositeDisposable.h"

#include <memory>

namespace Norvale::Features::Ranking::Presentation {

class SeasonalRankingScreenPresenter final {
  public:
    static constexpr const char* ViewEvent = "view_ranking";

    // `screen` owns the presenter, so it outlives it.
    SeasonalRankingScreenPresenter(Application::SharedUI::Presentable& screen,
                                   std::shared_ptr<Metrics::MetricsService> metricsService);
    ~SeasonalRankingScreenPresenter();
    SeasonalRankingScreenPresenter(const SeasonalRankingScreenPresenter&) = delete;
    SeasonalRankingScreenPresenter& operator=(const SeasonalRankingScreenPresenter&) = delete;

  private:
    void Present();

    std::shared_ptr<Metrics::MetricsService> metricsService_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Ranking::Presentation

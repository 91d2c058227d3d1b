#include "progression/ranking/Presentation/SeasonalRankingScreenPresenter.h"

#include "platform/analytics/data/EventCategories.h"

#include <utility>

namespace Norvale::Features::Ranking::Presentation {

SeasonalRankingScreenPresenter::SeasonalRankingScreenPresenter(
    std::weak_ptr<Application::SharedUI::Presentable> screen,
    std::shared_ptr<Metrics::MetricsService> metricsService)
    : screen_(std::move(screen)), metricsService_(std::move(metricsService)) {
    if (auto alive = screen_.lock()) {
        enabledToken_ = alive->OnEnabled().AddListener([this] { Present(); });
    }
}

SeasonalRankingScreenPresenter::~SeasonalRankingScreenPresenter() {
    if (auto alive = screen_.lock()) alive->OnEnabled().RemoveListener(enabledToken_);
}

void SeasonalRankingScreenPresenter::Present() {
    metricsService_->LogEvent(Analytics::EventCategories::Navigation(), ViewEvent,
                              Functional::Maybe::Nothing);
}

}  // namespace Norvale::Features::Ranking::Presentation

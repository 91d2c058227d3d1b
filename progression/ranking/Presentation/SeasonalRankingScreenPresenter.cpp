/*
 * Listens to the screen from construction to destruction and sends one metrics event each time it
 * is enabled.
 */
#include "progression/ranking/Presentation/SeasonalRankingScreenPresenter.h"

#include "platform/analytics/data/EventCategories.h"

#include <utility>

namespace Norvale::Features::Ranking::Presentation {

SeasonalRankingScreenPresenter::SeasonalRankingScreenPresenter(
    Application::SharedUI::Presentable& screen,
    std::shared_ptr<Metrics::MetricsService> metricsService)
    : metricsService_(std::move(metricsService)) {
    lifetime_.Add(screen.OnEnabled().AddListener([this] { Present(); }));
}

SeasonalRankingScreenPresenter::~SeasonalRankingScreenPresenter() {
    // The listener captures a raw `this`, so it has to be gone before the members are: a later
    // enabling would otherwise call a destroyed presenter.
    lifetime_.Dispose();
}

void SeasonalRankingScreenPresenter::Present() {
    metricsService_->LogEvent(Analytics::EventCategories::Navigation(), ViewEvent,
                              Functional::Maybe::Nothing);
}

}  // namespace Norvale::Features::Ranking::Presentation

/*
 * Drives the season countdown label from a routine that runs once per frame. Enabling the widget
 * makes Populate read the end time and start the routine; disabling it cancels the routine through
 * `disposables_`. The listeners are kept apart in `lifetime_`, so they survive each stop and the
 * countdown can start again.
 */
#include "progression/ranking/Presentation/RankingSeasonCountDownWidgetPresenter.h"

#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/FrameSources.h"

#include <optional>
#include <utility>

namespace Norvale::Features::Ranking::Presentation {

RankingSeasonCountDownWidgetPresenter::RankingSeasonCountDownWidgetPresenter(
    RankingSeasonCountDownWidget& widget,
    std::shared_ptr<Core::Actions::GetSeasonalRanking> getSeasonalRanking,
    std::shared_ptr<Application::ServerClockService> serverClockService)
    : widget_(widget),
      getSeasonalRanking_(std::move(getSeasonalRanking)),
      serverClockService_(std::move(serverClockService)) {
    // The listeners go with the presenter (destructor), so `this` never outlives them.
    lifetime_.Add(widget_.OnEnabled().AddListener([this] { Populate(); }));
    lifetime_.Add(widget_.OnDisabled().AddListener([this] { Stop(); }));
}

RankingSeasonCountDownWidgetPresenter::~RankingSeasonCountDownWidgetPresenter() {
    // The listeners go before the routine, so no enabling can start another one in between.
    lifetime_.Dispose();
    disposables_.Clear();
}

std::string RankingSeasonCountDownWidgetPresenter::Format(System::TimeSpan remaining) {
    // Hours and Minutes are the parts left over after the larger unit, not totals: 53 h 40 min has
    // 2 days and 5 hours and gives "2d 5h". The rest is cut off and not rounded, so 45 seconds
    // give "0h 0m".
    if (remaining.Days() >= 1) {
        return std::to_string(remaining.Days()) + "d " + std::to_string(remaining.Hours()) + "h";
    }
    return std::to_string(remaining.Hours()) + "h " + std::to_string(remaining.Minutes()) + "m";
}

void RankingSeasonCountDownWidgetPresenter::Populate() {
    const auto ranking = getSeasonalRanking_->Execute();
    if (ranking.IsNothing()) return;
    // The end time is copied here, so a ranking cached later takes effect only at the next
    // enabling.
    const std::int64_t endMillis = ranking.Value()->Season().SeasonEndTime().SeasonEndTimeMillis;
    // The routine is in the group that the presenter clears when it goes, so it may refer to it.
    disposables_.Add(Reactive::FromFrameRoutine([this, endMillis] {
                         // Returning nullopt keeps the routine going for another frame; returning
                         // a value completes it.
                         return Reactive::FrameRoutine<Reactive::Unit>(
                             [this, endMillis]() -> std::optional<Reactive::Unit> {
                                 // The server clock is read anew in each frame, so the label
                                 // follows it instead of adding up frame times. With the end at
                                 // 10000 ms and the clock at 8500, 1.5 seconds are left; at 10000
                                 // nothing is left and the countdown finishes.
                                 const auto remaining = System::TimeSpan::FromMilliseconds(
                                     endMillis - serverClockService_->NowInServerTimeMillis());
                                 if (remaining.Ticks() > 0) {
                                     widget_.ShowSecondsLeft(remaining);
                                     return std::nullopt;
                                 }
                                 Engine::ConsoleLog::Info(FinishedMessage);
                                 return Reactive::Unit{};
                             });
                     }).Subscribe([](Reactive::Unit) {}));
}

void RankingSeasonCountDownWidgetPresenter::Stop() {
    // Clear leaves the group usable for the next Populate.
    disposables_.Clear();
}

}  // namespace Norvale::Features::Ranking::Presentation

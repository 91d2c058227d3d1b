#include "progression/ranking/Presentation/RankingSeasonCountDownWidgetPresenter.h"

#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/FrameSources.h"

#include <optional>
#include <utility>

namespace Norvale::Features::Ranking::Presentation {

RankingSeasonCountDownWidgetPresenter::RankingSeasonCountDownWidgetPresenter(
    std::shared_ptr<RankingSeasonCountDownWidget> widget,
    std::shared_ptr<Core::Actions::GetSeasonalRanking> getSeasonalRanking,
    std::shared_ptr<Application::ServerClockService> serverClockService)
    : widget_(std::move(widget)),
      getSeasonalRanking_(std::move(getSeasonalRanking)),
      serverClockService_(std::move(serverClockService)) {
    // The listeners go with the presenter (destructor), so `this` never outlives them.
    enabledToken_ = widget_->OnEnabled().AddListener([this] { Populate(); });
    disabledToken_ = widget_->OnDisabled().AddListener([this] { Stop(); });
}

RankingSeasonCountDownWidgetPresenter::~RankingSeasonCountDownWidgetPresenter() {
    widget_->OnEnabled().RemoveListener(enabledToken_);
    widget_->OnDisabled().RemoveListener(disabledToken_);
    disposables_.Clear();
}

std::string RankingSeasonCountDownWidgetPresenter::Format(System::TimeSpan remaining) {
    if (remaining.Days() >= 1) {
        return std::to_string(remaining.Days()) + "d " + std::to_string(remaining.Hours()) + "h";
    }
    return std::to_string(remaining.Hours()) + "h " + std::to_string(remaining.Minutes()) + "m";
}

void RankingSeasonCountDownWidgetPresenter::Populate() {
    const auto ranking = getSeasonalRanking_->Execute();
    if (ranking.IsNothing()) return;
    const std::int64_t endMillis = ranking.Value()->Season().SeasonEndTime().SeasonEndTimeMillis;
    std::weak_ptr<RankingSeasonCountDownWidget> weakWidget = widget_;
    std::weak_ptr<Application::ServerClockService> weakClock = serverClockService_;
    disposables_.Add(Reactive::FromFrameRoutine([endMillis, weakWidget, weakClock] {
                         return Reactive::FrameRoutine<Reactive::Unit>(
                             [endMillis, weakWidget, weakClock]() -> std::optional<Reactive::Unit> {
                                 const auto widget = weakWidget.lock();
                                 const auto clock = weakClock.lock();
                                 if (widget == nullptr || clock == nullptr) return Reactive::Unit{};
                                 const auto remaining = System::TimeSpan::FromMilliseconds(
                                     endMillis - clock->NowInServerTimeMillis());
                                 if (remaining.Ticks() > 0) {
                                     widget->ShowSecondsLeft(remaining);
                                     return std::nullopt;
                                 }
                                 Engine::ConsoleLog::Info(FinishedMessage);
                                 return Reactive::Unit{};
                             });
                     }).Subscribe([](Reactive::Unit) {}));
}

void RankingSeasonCountDownWidgetPresenter::Stop() {
    disposables_.Clear();
}

}  // namespace Norvale::Features::Ranking::Presentation

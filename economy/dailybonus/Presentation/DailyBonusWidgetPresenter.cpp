/*
 * Drives the widget from the bonus summary while it is enabled. Enabling fills it and subscribes
 * to collected events, and disabling drops that subscription and the countdown. Each fill chooses
 * between ready and countdown modes, and a countdown that runs out triggers another fill, so the
 * widget moves to the next day by itself.
 */
#include "economy/dailybonus/Presentation/DailyBonusWidgetPresenter.h"

#include "app/features/Feature.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "platform_if/rx/FrameSources.h"
#include "platform_if/rx/Rx.h"

#include <utility>

namespace Norvale::Features::DailyBonus::Presentation {

DailyBonusWidgetPresenter::DailyBonusWidgetPresenter(DailyBonusWidget& widget, Services services)
    : widget_(widget), services_(std::move(services)) {
    lifetime_.Add(widget_.OnEnabled().AddListener([this] { Init(); }));
    lifetime_.Add(widget_.OnDisabled().AddListener([this] {
        // Clear, unlike Dispose, leaves the groups usable for the next enable; without it each
        // enable would add another event subscription.
        countdown_.Clear();
        subscriptions_.Clear();
    }));
}

DailyBonusWidgetPresenter::~DailyBonusWidgetPresenter() {
    lifetime_.Dispose();
    countdown_.Dispose();
    subscriptions_.Dispose();
}

std::string DailyBonusWidgetPresenter::CountdownText(System::TimeSpan remaining) {
    // Seconds are dropped and nothing is padded: 5 hours, 7 minutes and 40 seconds read "5h 7m",
    // and the last minute reads "0h 0m".
    return std::to_string(remaining.Hours()) + "h " + std::to_string(remaining.Minutes()) + "m";
}

void DailyBonusWidgetPresenter::Init() {
    if (!services_.FeatureService->IsFeatureEnabled(
            FeatureChecker::Domain::Feature::DailyBonusV2)) {
        return;
    }
    Populate();
    subscriptions_.Add(services_.EventBus->Get(Application::DailyBonusCollectedEvent::Topic)
                           .Subscribe([this](const Reactive::Unit&) { Populate(); }));
}

void DailyBonusWidgetPresenter::Populate() {
    // Ends the countdown of the previous summary first, so it cannot go on updating the text under
    // a new state.
    countdown_.Clear();
    const auto found = services_.GetDailyBonus->Execute();
    if (found.IsNothing()) {
        widget_.EnableInteraction(false);
        return;
    }
    const auto& summary = found.Value();
    const std::int32_t racesThisRun = services_.MatchesCounter->GetPlayedMatchesThisSessionCount();
    // True for a player on day 0 with no race yet and no stored mark. The widget then shows its
    // mode but cannot be used; after one race the mark is stored, "day" is logged as 1 and the
    // popup opens.
    const bool firstTime = services_.UserLocalStorage->GetInt(WasShownKey, 0) != 1 &&
                           summary.CurrentDay == 0 && racesThisRun == 0;
    if (!firstTime) {
        services_.UserLocalStorage->SetInt(WasShownKey, 1);
        if (!summary.IsTodayClaimed) {
            services_.MetricsService->LogEvent(
                "day_bonus_show", Functional::Maybe::ToMaybe(Metrics::MetricsProperties{
                                      {"day", std::to_string(summary.CurrentDay + 1)}}));
        }
        // Opens at exactly one race; from the second on, this fill leaves the popup closed.
        if (racesThisRun == 1 && !summary.IsTodayClaimed) widget_.OpenDailyBonusPopup();
    }
    widget_.EnableInteraction(!firstTime);
    if (summary.IsTodayClaimed) {
        StartCountdown(summary.NextRewardDate);
    } else {
        widget_.ShowReadyToCollect();
    }
}

void DailyBonusWidgetPresenter::StartCountdown(const System::DateTime& nextRewardDate) {
    widget_.ShowCountdownMode();
    // The remaining time is worked out anew each frame, so no error builds up. At zero or below
    // TakeWhile completes, and Populate starts another countdown if today still counts as claimed.
    countdown_.Add(
        Reactive::EveryUpdate()
            .Select([clock = services_.Clock, nextRewardDate](std::int64_t) {
                return nextRewardDate - clock->Now();
            })
            .TakeWhile([](const System::TimeSpan& remaining) { return remaining.Ticks() > 0; })
            .Subscribe(
                [this](const System::TimeSpan& remaining) {
                    widget_.UpdateCountdown(CountdownText(remaining));
                },
                [](const std::exception_ptr&) {},
                // The next day has begun: its reward is ready.
                [this] { Populate(); }));
}

}  // namespace Norvale::Features::DailyBonus::Presentation

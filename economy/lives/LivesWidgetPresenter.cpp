/*
 * The widget's enabled and disabled events switch three bus subscriptions on and off, and each bus
 * event leads to a fresh summary, a text or countdown, and a bar level. When a countdown runs out
 * it only asks the service for another summary; the deposit event that follows comes back through
 * the bus and moves the bar. Bus subscriptions and bar tweens share one group, while the countdown
 * has its own serial slot, so replacing it leaves the others running. Nothing reaches the widget
 * on enabling alone: it waits for the first bus event.
 */
#include "economy/lives/LivesWidgetPresenter.h"

#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/easings/Easings.h"
#include "core/json/IsoDateTime.h"
#include "core/tween/RxTween.h"
#include "platform_if/log/ConsoleLog.h"

#include <utility>

namespace Norvale::Features::Lives {

using Application::DashboardPopulatedEvent;
using Application::LifeConsumedEvent;
using Application::LivesDepositedEvent;
using Norvale::Utilities::Rx::RxTween;

std::shared_ptr<LivesWidgetPresenter> LivesWidgetPresenter::Create(
    LivesWidget& widget, std::shared_ptr<Application::ApplicationEventBus> bus,
    std::shared_ptr<LivesService> livesService, std::shared_ptr<Configurations> configurations,
    std::shared_ptr<Application::CountDown> countDown, std::shared_ptr<Application::Clock> clock,
    const Translation::Translator& translator) {
    // The constructor is private, so std::make_shared cannot reach it. The presenter must still be
    // held by a shared_ptr, since Init and StartCountdown take weak references from
    // weak_from_this.
    std::shared_ptr<LivesWidgetPresenter> presenter(new LivesWidgetPresenter(
        widget, std::move(bus), std::move(livesService), std::move(configurations),
        std::move(countDown), std::move(clock), translator));
    return presenter;
}

LivesWidgetPresenter::LivesWidgetPresenter(LivesWidget& widget,
                                           std::shared_ptr<Application::ApplicationEventBus> bus,
                                           std::shared_ptr<LivesService> livesService,
                                           std::shared_ptr<Configurations> configurations,
                                           std::shared_ptr<Application::CountDown> countDown,
                                           std::shared_ptr<Application::Clock> clock,
                                           const Translation::Translator& translator)
    : widget_(widget),
      bus_(std::move(bus)),
      livesService_(std::move(livesService)),
      configurations_(std::move(configurations)),
      countDown_(std::move(countDown)),
      clock_(std::move(clock)),
      textFull_(translator.Translate("full")),
      textNextIn_(translator.Translate("next_in")) {
    // These listeners hold a raw `this`, which is valid because the destructor disposes lifetime_.
    // Init is left to the enabled event: inside the constructor weak_from_this would still be
    // empty and every handler would do nothing.
    lifetime_.Add(widget_.OnEnabled().AddListener([this] { Init(); }));
    lifetime_.Add(widget_.OnDisabled().AddListener([this] { Cleanup(); }));
}

LivesWidgetPresenter::~LivesWidgetPresenter() {
    // The widget's events are cut first, so none can call Init again once Cleanup has emptied the
    // group.
    lifetime_.Dispose();
    Cleanup();
}

std::string LivesWidgetPresenter::ShortTime(System::TimeSpan time) {
    // Minutes() and Seconds() are the parts of the time, not totals: 61 minutes gives "1m 0s", and
    // one hour and five seconds has a minutes part of 0 and gives "5s".
    if (time.Minutes() <= 0) {
        return std::to_string(time.Seconds()) + "s";
    }
    return std::to_string(time.Minutes()) + "m " + std::to_string(time.Seconds()) + "s";
}

void LivesWidgetPresenter::Init() {
    // The handlers hold the presenter weakly, so an event that arrives after its destruction is
    // dropped and the bus does not keep it alive.
    std::weak_ptr<LivesWidgetPresenter> weak = weak_from_this();
    subscriptions_->Add(
        bus_->Get(DashboardPopulatedEvent::Topic).Subscribe([weak](const Reactive::Unit&) {
            if (auto self = weak.lock()) self->Populate();
        }));
    subscriptions_->Add(
        bus_->Get<LivesDepositedEvent>().Subscribe([weak](const LivesDepositedEvent& event) {
            if (auto self = weak.lock()) {
                self->OnDeposit(event.InitialLives, event.FinalLives);
            }
        }));
    subscriptions_->Add(
        bus_->Get<LifeConsumedEvent>().Subscribe([weak](const LifeConsumedEvent& event) {
            if (auto self = weak.lock()) {
                self->OnConsume(event.LivesBeforeConsumption);
            }
        }));
}

void LivesWidgetPresenter::Cleanup() {
    // Clear empties the group but leaves it open, so the next Init can add to it again. The slot
    // is likewise given an empty disposable instead of being disposed, which stops the countdown
    // and keeps the slot usable.
    subscriptions_->Clear();
    countdown_->SetDisposable(Reactive::Disposable::Empty());
}

void LivesWidgetPresenter::Populate() {
    Engine::ConsoleLog::Info("Lives - widget populate");
    const LivesSummary summary = livesService_->GetLivesSummary();
    SetCountdown(summary);
    widget_.SetLives(Level(summary.CurrentlyAvailableLives));
}

void LivesWidgetPresenter::OnDeposit(std::int32_t initialLives, std::int32_t finalLives) {
    Engine::ConsoleLog::Info("Lives - widget deposit");
    SetCountdown(livesService_->GetLivesSummary());
    // The levels come from the event and not from the summary, which already holds the new count.
    // With a maximum of 8, a deposit from 6 to 7 moves the bar from 0.75 to 0.875.
    AnimateBar(Level(initialLives), Level(finalLives));
}

void LivesWidgetPresenter::OnConsume(std::int32_t livesBeforeConsumption) {
    Engine::ConsoleLog::Info("Lives - widget consume");
    SetCountdown(livesService_->GetLivesSummary());
    // The event carries only the count before the loss, so the target is one less: 8 of 8 lives
    // moves the bar from 1 to 0.875.
    AnimateBar(Level(livesBeforeConsumption), Level(livesBeforeConsumption - 1));
}

void LivesWidgetPresenter::SetCountdown(const LivesSummary& summary) {
    // The presence of a recharge time picks the text; the count is not compared with the maximum
    // here.
    if (summary.NextLifeRecharge.HasValue()) {
        StartCountdown(summary.NextLifeRecharge.Value());
    } else {
        widget_.SetLivesText(textFull_);
    }
}

void LivesWidgetPresenter::StartCountdown(const System::DateTime& nextLife) {
    // The old countdown stops before the new one is set up, so the two never write the label in
    // turn.
    countdown_->SetDisposable(Reactive::Disposable::Empty());
    const System::TimeSpan remaining = nextLife - clock_->Now();
    Engine::ConsoleLog::Info("Lives - next in " + Json::FormatTimeSpan(remaining.Ticks()));
    std::weak_ptr<LivesWidgetPresenter> weak = weak_from_this();
    // The label changes with the ticks, the first about a second after the start; until then the
    // previous text stays.
    countdown_->SetDisposable(countDown_->Run(remaining).Subscribe(
        [weak](const System::TimeSpan& left) {
            if (auto self = weak.lock()) {
                self->widget_.SetLivesText(self->textNextIn_ + " " + ShortTime(left));
            }
        },
        [](const std::exception_ptr& error) { std::rethrow_exception(error); },
        [weak] {
            // A recharged life comes back through OnDeposit, which starts the next countdown.
            if (auto self = weak.lock()) self->livesService_->GetLivesSummary();
        }));
}

void LivesWidgetPresenter::AnimateBar(float from, float to) {
    // The tween is in the group that the presenter clears when it goes.
    subscriptions_->Add(
        RxTween::Make(from, to, BarTweenSeconds, Easings::Linear)
            .Subscribe([this](float level) { widget_.SetLives(level); },
                       [](const std::exception_ptr& error) { std::rethrow_exception(error); },
                       [this, to] { widget_.SetLives(to); }));
}

float LivesWidgetPresenter::Level(std::int32_t lives) const {
    // Both sides are converted before dividing, as 6 / 8 in integers would be 0 instead of 0.75.
    // The maximum must not be zero, and the result is not clamped to 0..1. It is read on each
    // call, so a changed configuration counts from the next event.
    return static_cast<float>(lives) / static_cast<float>(configurations_->Get().MaximumLives);
}

}  // namespace Norvale::Features::Lives

/*
 * Links the bus to the radial clock: while the widget is enabled, a question starts a per-frame
 * countdown and a status stops it. The show and hide events open and close the bus subscriptions,
 * which are held apart from the frame subscription so that stopping a clock leaves the presenter
 * listening. Both groups are emptied with Clear and can be filled again, while the widget
 * listeners last until destruction.
 */
#include "game/hud/timer/TimerWidgetPresenter.h"

#include "game/hud/RealTime.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "platform_if/rx/FrameSources.h"

namespace Norvale::Features::Gameplay::Hud {

using Core::Domain::Events::GameStatusEvent;
using Core::Domain::Events::NewQuestionEvent;

TimerWidgetPresenter::TimerWidgetPresenter(
    TimerWidget& widget, std::shared_ptr<Application::ApplicationEventBus> eventBus)
    : widget_(widget), eventBus_(std::move(eventBus)) {
    lifetime_.Add(widget_.OnShow().AddListener([this] { ListenEvents(); }));
    lifetime_.Add(widget_.OnShow().AddListener([this] { ResetWidgetState(); }));
    lifetime_.Add(widget_.OnHide().AddListener([this] { StopListeningEvents(); }));
}

TimerWidgetPresenter::~TimerWidgetPresenter() {
    lifetime_.Dispose();
}

void TimerWidgetPresenter::ListenEvents() {
    // The cast drops the fraction, so a 10.7 s question runs for 10 s.
    disposables_->Add(eventBus_->Get<NewQuestionEvent>().Subscribe(
        [this](const NewQuestionEvent& e) { StartTimer(static_cast<int>(e.SecondsToAnswer)); }));
    disposables_->Add(eventBus_->Get<GameStatusEvent>().Subscribe(
        [this](const GameStatusEvent&) { StopTimer(); }));
}

void TimerWidgetPresenter::ResetWidgetState() {
    widget_.Clear();
}

void TimerWidgetPresenter::StopListeningEvents() {
    StopTimer();
    disposables_->Clear();
}

void TimerWidgetPresenter::StartTimer(int seconds) {
    StopTimer();
    // A fixed end time keeps slow or uneven frames from adding up to drift.
    const double endTime = RealTimeSinceStartup() + seconds;
    widget_.SetUpClock(seconds);
    timerDisposable_->Add(Reactive::EveryUpdate().Subscribe([this, endTime](std::int64_t) {
        const auto left = static_cast<float>(endTime - RealTimeSinceStartup());
        if (left > 0) {
            widget_.SetSecondsLeft(left);
            return;
        }
        // Clearing ends this very handler: keep what runs after it on the stack.
        auto* self = this;
        self->timerDisposable_->Clear();
        // The branch above passes only values over 0, so this closing call is what empties the
        // fill.
        self->widget_.SetSecondsLeft(0);
        self->widget_.RoundEnded();
    }));
}

void TimerWidgetPresenter::StopTimer() {
    timerDisposable_->Clear();
}

}  // namespace Norvale::Features::Gameplay::Hud

/*
 * Turns one countdown event into two widget steps. The event is held for a second, then the time
 * it still has left is measured against the widget's clock, half of that becomes the length of
 * each step, and a falling tween, rounded up, picks the step to show. Subscriptions sit in two
 * bags, one for everything made while the widget is enabled and one for just the wait and the
 * tween, so a question can stop a countdown without ending the listening.
 */
#include "game/hud/countdown/CountDownWidgetPresenter.h"

#include "app/shared/easings/Easings.h"
#include "core/tween/RxTween.h"
#include "platform_if/rx/TimeSources.h"
#include "platform_if/time/IFrameLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Norvale::Features::Gameplay::Hud {

using Core::Domain::Events::CountdownEvent;
using Core::Domain::Events::NewQuestionEvent;

namespace {

// Rounds to the nearest tick, not to a whole millisecond, so fractions of a millisecond survive
// the halving.
System::TimeSpan SpanOfMilliseconds(double milliseconds) {
    return System::TimeSpan::FromTicks(
        std::llround(milliseconds * static_cast<double>(System::TimeSpan::TicksPerMillisecond)));
}

}  // namespace

CountDownWidgetPresenter::CountDownWidgetPresenter(
    CountDownWidget& widget, std::shared_ptr<Application::ApplicationEventBus> applicationEventBus)
    : widget_(widget), applicationEventBus_(std::move(applicationEventBus)) {
    // The presenter hears only signals raised after this, so it must be built before the widget is
    // first enabled.
    lifetime_.Add(widget_.OnEnabled().AddListener([this] { Subscribe(); }));
    lifetime_.Add(widget_.OnDisabled().AddListener([this] { UnSubscribe(); }));
}

CountDownWidgetPresenter::~CountDownWidgetPresenter() {
    lifetime_.Dispose();
}

void CountDownWidgetPresenter::Subscribe() {
    disposables_->Add(applicationEventBus_->Get<CountdownEvent>().Subscribe(
        [this](const CountdownEvent& e) { OnCountdownStart(e); }));
    disposables_->Add(applicationEventBus_->Get<NewQuestionEvent>().Subscribe(
        [this](const NewQuestionEvent&) { OnNewQuestion(); }));
}

void CountDownWidgetPresenter::UnSubscribe() {
    // Clearing comes before hiding, so no pending step can show the widget again. The wait and the
    // tween are in this bag too, so they stop with the bus subscriptions.
    disposables_->Clear();
    widget_.Hide();
}

void CountDownWidgetPresenter::OnNewQuestion() {
    countdownSubscription_->Clear();
    widget_.Hide();
}

void CountDownWidgetPresenter::OnCountdownStart(const CountdownEvent& e) {
    auto wait =
        Reactive::Timer(std::chrono::seconds(1), Platform::CurrentFrameLoop().MainThreadScheduler())
            .Subscribe([this, e](std::int64_t) { StartCountdown(e); });
    disposables_->Add(wait);
    countdownSubscription_->Add(wait);
}

void CountDownWidgetPresenter::StartCountdown(const CountdownEvent& e) {
    widget_.Show();
    const double elapsed = static_cast<double>(widget_.RealTimeSinceStart()) -
                           static_cast<double>(e.RealtimeSinceStartup);
    // With 3000 ms sent and 1 s waited, about 2000 ms remain and each step gets 1000 ms; an event
    // already 1.6 s old leaves about 400 ms and steps of 200 ms. An older one stops at 0 instead
    // of going negative.
    const double remaining =
        std::max(static_cast<double>(e.MillisecondsLeft) - elapsed * 1000.0, 0.0);
    const auto stepsDuration = SpanOfMilliseconds(remaining * 0.5);
    // The seconds component of what is left, not its total: the message always counts one ready
    // step, however long the server's countdown.
    const auto length = static_cast<float>(SpanOfMilliseconds(remaining).Seconds());
    // At 1999 ms left the length is 1 s: the rounded-up value stays 1 until the tween reaches 0,
    // which is go. Below 1000 ms the length is 0 and go comes at once.
    auto tween = Utilities::Rx::RxTween::Make(1.0f, 0.0f, length, Easings::Linear)
                     .Subscribe([this, stepsDuration](float v) {
                         SetMessage(static_cast<int>(std::ceil(v)), stepsDuration);
                     });
    disposables_->Add(tween);
    countdownSubscription_->Add(tween);
}

void CountDownWidgetPresenter::SetMessage(int value, System::TimeSpan stepsDuration) {
    // The tween reports many values within a step, and only a change of the rounded one reaches
    // the widget.
    if (value == currentCount_) return;
    currentCount_ = value;
    if (value <= 0)
        widget_.ShowStart(stepsDuration);
    else
        widget_.ShowCount(value, stepsDuration);
}

}  // namespace Norvale::Features::Gameplay::Hud

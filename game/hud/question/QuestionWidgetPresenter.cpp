/*
 * Turns bus events into calls on the question widget while that widget is enabled. A new question
 * resets the answer, booster and time-up flags, and later events set them. A game status starts
 * two waits, and the first reads the flags only when it fires to choose the banner. The timer's
 * end goes out on the bus and comes back here as an event, so other subscribers hear it too.
 */
#include "game/hud/question/QuestionWidgetPresenter.h"

#include "game/race/Core/Domain/Events/InternalEvents.h"

namespace Norvale::Features::Gameplay::Hud {

using namespace Core::Domain::Events;

QuestionWidgetPresenter::QuestionWidgetPresenter(
    QuestionWidget& widget, std::shared_ptr<Application::ApplicationEventBus> eventBus,
    std::shared_ptr<Application::DelayedExecutor> delayedExecutor)
    : widget_(widget),
      eventBus_(std::move(eventBus)),
      delayedExecutor_(std::move(delayedExecutor)) {
    lifetime_.Add(widget_.OnEnabled().AddListener([this] { Subscribe(); }));
    lifetime_.Add(widget_.OnDisabled().AddListener([this] { Unsubscribe(); }));
}

QuestionWidgetPresenter::~QuestionWidgetPresenter() {
    lifetime_.Dispose();
}

void QuestionWidgetPresenter::Subscribe() {
    subscriptions_->Add(eventBus_->Get<NewQuestionEvent>().Subscribe(
        [this](const NewQuestionEvent& e) { OnNewQuestion(e); }));
    subscriptions_->Add(eventBus_->Get<UserSelectedAnswerInternalEvent>().Subscribe(
        [this](const UserSelectedAnswerInternalEvent& e) {
            selectedAnswer_ = Functional::Maybe::ToMaybe(e.Selection);
        }));
    subscriptions_->Add(eventBus_->Get<GameStatusEvent>().Subscribe(
        [this](const GameStatusEvent& s) { OnGameStatusEvent(s); }));
    subscriptions_->Add(
        eventBus_->Get(QuestionTimeUpInternalEvent::Topic).Subscribe([this](const Reactive::Unit&) {
            OnTimeUp();
        }));
    subscriptions_->Add(eventBus_->Get(UserUsedRightAnswerInternalEvent::Topic)
                            .Subscribe([this](const Reactive::Unit&) { usedBooster_ = true; }));
    // Each enabling starts the numbering again at 1; the round carried by the event is not used.
    currentRound_ = 1;
}

void QuestionWidgetPresenter::Unsubscribe() {
    subscriptions_->Clear();
}

void QuestionWidgetPresenter::OnNewQuestion(const NewQuestionEvent& e) {
    // Without this, the last question's banner or slide-out could still fire over the new one.
    feedbackSubscription_->Clear();
    widget_.Show();
    // An unknown category fails here, before the rest of the question is set up.
    widget_.SetText(e.Question.Text, e.Question.Category);
    widget_.SetCurrentRound(currentRound_);
    widget_.StartTimer(e.SecondsToAnswer, [this] { OnTimeout(); });
    ++currentRound_;
    selectedAnswer_ = Functional::Maybe::Nothing;
    usedBooster_ = false;
    timedUp_ = false;
}

void QuestionWidgetPresenter::OnTimeout() {
    eventBus_->Publish(QuestionTimeUpInternalEvent{});
}

void QuestionWidgetPresenter::OnTimeUp() {
    if (selectedAnswer_.HasValue() || usedBooster_) return;
    widget_.ShowTimeUpFeedback();
    timedUp_ = true;
}

void QuestionWidgetPresenter::OnGameStatusEvent(const GameStatusEvent& s) {
    const auto correct = s.CorrectAnswerId;
    // Both steps count from the status, so a slow frame before the banner does not move the
    // slide-out.
    auto feedback =
        delayedExecutor_->Execute(FeedbackDelay, [this, correct] { ShowAnswerFeedback(correct); });
    auto hide = delayedExecutor_->Execute(HideDelay, [this] { widget_.Hide(); });
    // Each step sits in both groups: disabling the widget clears subscriptions_, while a new
    // question clears only feedbackSubscription_ and leaves the bus subscriptions alone.
    for (const auto& step : {feedback, hide}) {
        subscriptions_->Add(step);
        feedbackSubscription_->Add(step);
    }
}

void QuestionWidgetPresenter::ShowAnswerFeedback(const Core::Domain::AnswerId& correctAnswerId) {
    if (timedUp_) return;
    // The booster counts as a right answer without comparing ids, even if the player also picked a
    // wrong one.
    if (usedBooster_) {
        widget_.ShowCorrectFeedback();
        return;
    }
    // No pick and no time-up yet means there is nothing to judge, so no banner appears.
    if (!selectedAnswer_.HasValue()) return;
    if (selectedAnswer_.Value().Id() == correctAnswerId.Id())
        widget_.ShowCorrectFeedback();
    else
        widget_.ShowIncorrectFeedback();
}

}  // namespace Norvale::Features::Gameplay::Hud

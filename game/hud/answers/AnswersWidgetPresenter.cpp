/*
 * Turns race events and taps into calls on the answers widget. While the widget is enabled, a new
 * question fills the texts and schedules their showing, a tap is sent on and then published, and a
 * game status schedules the result and the hide. The current question and the player's choice are
 * kept between these events, since the result is judged against both. Every subscription and
 * delayed step is held in a container that can be cleared to cancel it.
 */
#include "game/hud/answers/AnswersWidgetPresenter.h"

#include "game/race/Core/Domain/Events/InternalEvents.h"
#include "platform_if/log/ConsoleLog.h"

#include <algorithm>
#include <utility>

namespace Norvale::Features::Gameplay::Hud {

using namespace Core::Domain::Events;
using Core::Domain::AnswerId;

// The listeners on the widget last as long as the presenter; the bus subscriptions come and go
// with enabling.
AnswersWidgetPresenter::AnswersWidgetPresenter(
    AnswersWidget& widget, std::shared_ptr<Core::Actions::AnswerQuestion> answerQuestion,
    std::shared_ptr<Application::ApplicationEventBus> eventBus,
    std::shared_ptr<Application::DelayedExecutor> delayedExecutor)
    : widget_(widget),
      answerQuestion_(std::move(answerQuestion)),
      eventBus_(std::move(eventBus)),
      delayedExecutor_(std::move(delayedExecutor)) {
    lifetime_.Add(widget_.OnEnabled().AddListener([this] { Subscribe(); }));
    lifetime_.Add(widget_.OnDisabled().AddListener([this] { Unsubscribe(); }));
    lifetime_.Add(widget_.OnSelected().AddListener(
        [this](AnswerId selection) { OnAnswerSelected(selection); }));
}

AnswersWidgetPresenter::~AnswersWidgetPresenter() {
    lifetime_.Dispose();
    // Pending actions refer to this presenter.
    subscriptions_->Dispose();
    feedbackSubscription_->Dispose();
}

void AnswersWidgetPresenter::Subscribe() {
    subscriptions_->Add(eventBus_->Get<NewQuestionEvent>().Subscribe(
        [this](const NewQuestionEvent& e) { OnNewQuestion(e); }));
    subscriptions_->Add(eventBus_->Get<GameStatusEvent>().Subscribe(
        [this](const GameStatusEvent& s) { OnGameStatus(s); }));
    subscriptions_->Add(
        eventBus_->Get(UserUsedRightAnswerInternalEvent::Topic)
            .Subscribe([this](const Reactive::Unit&) { widget_.DisableInteractions(); }));
    subscriptions_->Add(
        eventBus_->Get(QuestionTimeUpInternalEvent::Topic).Subscribe([this](const Reactive::Unit&) {
            widget_.DisableInteractions();
        }));
}

void AnswersWidgetPresenter::Unsubscribe() {
    // Clear rather than Dispose, so that the same container can take new subscriptions on the next
    // enable.
    subscriptions_->Clear();
}

void AnswersWidgetPresenter::OnNewQuestion(const NewQuestionEvent& event) {
    // Cancels a result or hide left from the last status, which would otherwise act on the new
    // question's buttons.
    feedbackSubscription_->Clear();
    question_ = event.Question;
    userSelectedAnswer_ = Functional::Maybe::Nothing;
    widget_.SetTexts(question_.Answers);
    // Held in subscriptions_, so disabling the widget within the 0.25 s cancels it.
    subscriptions_->Add(delayedExecutor_->Execute(ShowDelay, [this] {
        widget_.Show();
        widget_.EnableInteractions();
    }));
}

void AnswersWidgetPresenter::OnAnswerSelected(const AnswerId& selection) {
    // Remembered so that ShowResult can compare it with the right answer; the next question resets
    // it.
    userSelectedAnswer_ = Functional::Maybe::ToMaybe(selection);
    answerQuestion_->Execute(selection, question_.Id);
    // Before anyone hears of the choice, so that no second tap can follow it.
    widget_.DisableInteractions();
    eventBus_->Publish(UserSelectedAnswerInternalEvent{selection});
}

void AnswersWidgetPresenter::OnGameStatus(const GameStatusEvent& status) {
    // Both steps count from the status, so that a slow frame before the result does not move
    // the hide, and a result the widget cannot show still leaves on time.
    auto chain = std::make_shared<Reactive::CompositeDisposable>();
    // The status is captured by copy because the action runs 3.7 s after this handler returns.
    chain->Add(delayedExecutor_->Execute(ResultDelay, [this, status] { ShowResult(status); }));
    chain->Add(
        delayedExecutor_->Execute(ResultDelay + HideAfterResult, [this] { widget_.Hide(); }));
    // The chain sits in both containers: disabling the widget clears the first, a new question the
    // second, and either cancels both steps.
    subscriptions_->Add(chain);
    feedbackSubscription_->Add(chain);
}

void AnswersWidgetPresenter::ShowResult(const GameStatusEvent& status) {
    const AnswerId correct = status.CorrectAnswerId;
    // The widget throws for an id that no button shows, so ids foreign to the question are
    // filtered out here.
    if (IsAnswerOfQuestion(correct)) widget_.MarkAsCorrect(correct);
    // Nothing is marked wrong without a tap, or when the tap was right: with 3 correct, a choice
    // of 3 is dropped and a choice of 2 goes on.
    userSelectedAnswer_.Where([&](const AnswerId& selected) { return selected != correct; })
        .Do([this](const AnswerId& selected) {
            if (IsAnswerOfQuestion(selected)) widget_.MarkAsIncorrect(selected);
        });
    for (const auto& entry : status.AnswerSelectedCount) {
        if (IsAnswerOfQuestion(entry.AnswerId)) widget_.SetAnswerCount(entry.AnswerId, entry.Count);
    }
}

bool AnswersWidgetPresenter::IsAnswerOfQuestion(const AnswerId& id) const {
    // Before the first question the list is empty, so no id is known.
    const bool known =
        std::any_of(question_.Answers.begin(), question_.Answers.end(),
                    [&id](const Core::Domain::Answer& answer) { return answer.Id == id; });
    if (!known) {
        Engine::ConsoleLog::Warning("Answers - the result names answer " + id.ToString() +
                                    ", which question " + std::to_string(question_.Id.Id()) +
                                    " does not have");
    }
    return known;
}

}  // namespace Norvale::Features::Gameplay::Hud

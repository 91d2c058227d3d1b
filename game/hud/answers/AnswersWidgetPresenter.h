#pragma once
// The answer buttons' decisions over one question:
//   new question   +0     texts set                 +0.25 s  shown and tappable
//   a tap, the right-answer booster or the time up   -> no button tappable
//   game status    +3.7 s right answer, the player's wrong answer and the counts marked
//                  +5.9 s hidden
// A new question cancels the result still pending from the last status. The presenter listens
// only while its widget is enabled; disabling cancels everything pending. Marks and counts go
// only to answers of the current question: the server's other ids are logged and skipped.

#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/utils/DelayedExecutor.h"
#include "core/maybe/Maybe.h"
#include "game/hud/answers/AnswersWidget.h"
#include "game/race/Core/Actions/AnswerQuestion.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "game/race/Core/Domain/Question.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Event.h"

#include <chrono>
#include <memory>

namespace Norvale::Features::Gameplay::Hud {

class AnswersWidgetPresenter {
  public:
    static constexpr Reactive::Duration ShowDelay = std::chrono::milliseconds(250);
    static constexpr Reactive::Duration ResultDelay = std::chrono::milliseconds(3700);
    static constexpr Reactive::Duration HideAfterResult = std::chrono::milliseconds(2200);

    // Attaches to the widget's events at once; the widget outlives the presenter.
    AnswersWidgetPresenter(AnswersWidget& widget,
                           std::shared_ptr<Core::Actions::AnswerQuestion> answerQuestion,
                           std::shared_ptr<Application::ApplicationEventBus> eventBus,
                           std::shared_ptr<Application::DelayedExecutor> delayedExecutor);
    ~AnswersWidgetPresenter();
    AnswersWidgetPresenter(const AnswersWidgetPresenter&) = delete;
    AnswersWidgetPresenter& operator=(const AnswersWidgetPresenter&) = delete;

  private:
    void Subscribe();
    void Unsubscribe();
    void OnNewQuestion(const Core::Domain::Events::NewQuestionEvent& event);
    void OnAnswerSelected(const Core::Domain::AnswerId& selection);
    void OnGameStatus(const Core::Domain::Events::GameStatusEvent& status);
    void ShowResult(const Core::Domain::Events::GameStatusEvent& status);
    // Whether `id` is an answer of the current question; logs it when not.
    bool IsAnswerOfQuestion(const Core::Domain::AnswerId& id) const;

    AnswersWidget& widget_;
    std::shared_ptr<Core::Actions::AnswerQuestion> answerQuestion_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    std::shared_ptr<Application::DelayedExecutor> delayedExecutor_;
    // Everything listened to or waited for while the widget is enabled.
    std::shared_ptr<Reactive::CompositeDisposable> subscriptions_ =
        std::make_shared<Reactive::CompositeDisposable>();
    // The result display pending from the last status.
    std::shared_ptr<Reactive::CompositeDisposable> feedbackSubscription_ =
        std::make_shared<Reactive::CompositeDisposable>();
    Core::Domain::Question question_;
    Functional::Maybe::Maybe<Core::Domain::AnswerId> userSelectedAnswer_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Gameplay::Hud

#pragma once
// The question panel's decisions: each question's set-up and numbering, the time-up banner when
// the player did nothing in time, the banner for the player's answer 3.7 s after the status and
// the slide-out 2 s later.

#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/utils/DelayedExecutor.h"
#include "core/maybe/Maybe.h"
#include "game/hud/question/QuestionWidget.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "game/race/Core/Domain/Identifiers.h"
#include "platform_if/rx/CompositeDisposable.h"

#include <chrono>
#include <memory>

namespace Norvale::Features::Gameplay::Hud {

class QuestionWidgetPresenter {
  public:
    static constexpr Reactive::Duration FeedbackDelay = std::chrono::milliseconds(3700);
    static constexpr Reactive::Duration HideDelay = std::chrono::milliseconds(5700);

    QuestionWidgetPresenter(QuestionWidget& widget,
                            std::shared_ptr<Application::ApplicationEventBus> eventBus,
                            std::shared_ptr<Application::DelayedExecutor> delayedExecutor);
    ~QuestionWidgetPresenter();
    QuestionWidgetPresenter(const QuestionWidgetPresenter&) = delete;
    QuestionWidgetPresenter& operator=(const QuestionWidgetPresenter&) = delete;

  private:
    void Subscribe();
    void Unsubscribe();
    void OnNewQuestion(const Core::Domain::Events::NewQuestionEvent& e);
    void OnGameStatusEvent(const Core::Domain::Events::GameStatusEvent& s);
    void OnTimeUp();
    void OnTimeout();
    void ShowAnswerFeedback(const Core::Domain::AnswerId& correctAnswerId);

    QuestionWidget& widget_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    std::shared_ptr<Application::DelayedExecutor> delayedExecutor_;
    std::shared_ptr<Reactive::CompositeDisposable> subscriptions_ =
        std::make_shared<Reactive::CompositeDisposable>();
    // Only the current question's pending banner and slide-out.
    std::shared_ptr<Reactive::CompositeDisposable> feedbackSubscription_ =
        std::make_shared<Reactive::CompositeDisposable>();
    Functional::Maybe::Maybe<Core::Domain::AnswerId> selectedAnswer_;
    bool usedBooster_ = false;
    bool timedUp_ = false;
    int currentRound_ = 1;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Gameplay::Hud

/*
 * Listens on the event bus only between the widget's enabled and disabled signals. A new question
 * passes the current account to the widget, and a booster use starts its animation. The two
 * disposables have different spans: lifetime_ keeps the widget listeners until destruction, while
 * subscriptions_ is emptied at every disable and filled again at the next enable.
 */
#include "game/hud/boosters/RightAnswerUsedWidgetPresenter.h"

#include "game/race/Core/Domain/Events/InternalEvents.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"

#include <utility>

namespace Norvale::Features::Gameplay::Hud {

namespace Events = Core::Domain::Events;

RightAnswerUsedWidgetPresenter::RightAnswerUsedWidgetPresenter(
    RightAnswerUsedWidget& widget, std::shared_ptr<Application::ApplicationEventBus> eventBus,
    std::shared_ptr<Application::UserProvider> userProvider)
    : widget_(widget), eventBus_(std::move(eventBus)), userProvider_(std::move(userProvider)) {
    lifetime_.Add(widget_.OnEnabled().AddListener([this] { Present(); }));
    lifetime_.Add(widget_.OnDisabled().AddListener([this] { Dispose(); }));
}

RightAnswerUsedWidgetPresenter::~RightAnswerUsedWidgetPresenter() {
    lifetime_.Dispose();
    subscriptions_.Clear();
}

void RightAnswerUsedWidgetPresenter::Present() {
    subscriptions_.Add(
        eventBus_->Get(Events::NewQuestionEvent::Topic).Subscribe([this](Reactive::Unit) {
            OnNewQuestion();
        }));
    subscriptions_.Add(eventBus_->Get(Events::UserUsedRightAnswerInternalEvent::Topic)
                           .Subscribe([this](Reactive::Unit) { widget_.TriggerAnimation(); }));
}

void RightAnswerUsedWidgetPresenter::Dispose() {
    // Clear leaves the container usable, so the next Present can add to it again.
    subscriptions_.Clear();
}

void RightAnswerUsedWidgetPresenter::OnNewQuestion() {
    const auto user = userProvider_->GetUser();
    // The account is read anew at each question; with none stored, SetPlayer is skipped and an
    // earlier preview stays as it is.
    if (user.HasValue()) widget_.SetPlayer(user.Value());
}

}  // namespace Norvale::Features::Gameplay::Hud

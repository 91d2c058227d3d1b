/*
 * Joins two independent inputs into one button state: whether a question is open (canBeEnabled_)
 * and how many boosters the inventory reports (boosterCount_). Question and inventory events each
 * update their own input and then call RefreshBoosterCount, which weighs both. Closing a question
 * and pressing the button bypass it and disable the button directly.
 */
#include "game/hud/boosters/RightAnswerWidgetPresenter.h"

#include "game/race/Core/Domain/Events/InternalEvents.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"

#include <utility>

namespace Norvale::Features::Gameplay::Hud {

namespace Events = Core::Domain::Events;

RightAnswerWidgetPresenter::RightAnswerWidgetPresenter(
    RightAnswerWidget& widget, std::shared_ptr<Core::Actions::RightAnswer> rightAnswer,
    std::shared_ptr<Application::ApplicationEventBus> eventBus,
    std::shared_ptr<Application::UserInventoryProvider> getInventory,
    std::shared_ptr<Audio::SoundFxController> soundFxController)
    : widget_(widget),
      rightAnswer_(std::move(rightAnswer)),
      eventBus_(std::move(eventBus)),
      getInventory_(std::move(getInventory)),
      soundFxController_(std::move(soundFxController)) {
    lifetime_.Add(widget_.OnUse().AddListener([this] { Use(); }));
    lifetime_.Add(widget_.OnEnabled().AddListener([this] { Present(); }));
    lifetime_.Add(widget_.OnDisabled().AddListener([this] { Unsubscribe(); }));
}

RightAnswerWidgetPresenter::~RightAnswerWidgetPresenter() {
    lifetime_.Dispose();
    subscriptions_.Clear();
}

void RightAnswerWidgetPresenter::Present() {
    widget_.DisableInteraction();
    widget_.Show();
    // A question that opened while the widget was disabled went unheard, so each enable starts
    // closed and waits for the next one.
    canBeEnabled_ = false;
    subscriptions_.Add(eventBus_->Get<Events::NewQuestionEvent>().Subscribe(
        [this](const Events::NewQuestionEvent& e) { OnNewQuestion(e.Question.Id); }));
    subscriptions_.Add(eventBus_->Get(Events::UserSelectedAnswerInternalEvent::Topic)
                           .Subscribe([this](Reactive::Unit) { CloseQuestion(); }));
    subscriptions_.Add(eventBus_->Get(Events::QuestionTimeUpInternalEvent::Topic)
                           .Subscribe([this](Reactive::Unit) { CloseQuestion(); }));
    // An inventory that replays its latest value calls OnUserInventory during this line;
    // canBeEnabled_ is already reset by then, so the count shows without enabling the button.
    subscriptions_.Add(getInventory_->GetUserInventory().Subscribe(
        [this](const Application::UserInventory& inventory) { OnUserInventory(inventory); }));
}

void RightAnswerWidgetPresenter::Unsubscribe() {
    subscriptions_.Clear();
}

void RightAnswerWidgetPresenter::Use() {
    // Closed before the booster is sent, so an inventory update arriving during the calls below
    // cannot enable the button again.
    canBeEnabled_ = false;
    widget_.DisableInteraction();
    rightAnswer_->Execute(currentQuestion_);
    eventBus_->Publish(Events::UserUsedRightAnswerInternalEvent{});
    widget_.PlayPowerUp(soundFxController_);
}

void RightAnswerWidgetPresenter::OnNewQuestion(Core::Domain::QuestionId question) {
    canBeEnabled_ = true;
    currentQuestion_ = question;
    RefreshBoosterCount();
}

void RightAnswerWidgetPresenter::CloseQuestion() {
    widget_.DisableInteraction();
    canBeEnabled_ = false;
}

void RightAnswerWidgetPresenter::OnUserInventory(const Application::UserInventory& inventory) {
    boosterCount_ = inventory.GetAmountFor("right_answers");
    RefreshBoosterCount();
}

void RightAnswerWidgetPresenter::RefreshBoosterCount() {
    // With 3 boosters and an open question the button is on; after an answer, a new count of 4
    // changes the label but leaves it off.
    if (boosterCount_ > 0 && canBeEnabled_) {
        widget_.EnableInteraction();
    } else {
        widget_.DisableInteraction();
    }
    widget_.SetBoosterCount(boosterCount_);
}

}  // namespace Norvale::Features::Gameplay::Hud

/*
 * Connects the end-of-race widgets to the bus for as long as each is enabled. One presenter
 * answers a race end with a delayed win or lose banner; the other hides its panel on a room
 * status. Listeners for enabling and disabling live in lifetime_ until destruction, apart from the
 * bus subscriptions that come and go with them.
 */
#include "game/hud/result/ResultWidgetPresenters.h"

#include "game/race/Core/Domain/Events/GameEndedEvent.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"

namespace Norvale::Features::Gameplay::Hud {

using Core::Actions::GameResult;
using Core::Domain::Events::GameEndedEvent;
using Core::Domain::Events::RoomStatusEvent;

ResultWidgetPresenter::ResultWidgetPresenter(
    ResultWidget& widget, std::shared_ptr<Application::ApplicationEventBus> eventBus,
    std::shared_ptr<Application::DelayedExecutor> delayedExecutor)
    : widget_(widget),
      eventBus_(std::move(eventBus)),
      delayedExecutor_(std::move(delayedExecutor)) {
    lifetime_.Add(widget_.OnEnabled().AddListener([this] { Present(); }));
    lifetime_.Add(widget_.OnDisabled().AddListener([this] { Dispose(); }));
}

ResultWidgetPresenter::~ResultWidgetPresenter() {
    lifetime_.Dispose();
}

void ResultWidgetPresenter::Present() {
    subscriptions_->Add(eventBus_->Get<GameEndedEvent>().Subscribe([this](const GameEndedEvent& e) {
        // The delay's handle is dropped: disabling the widget does not stop
        // the banner; only destroying it does.
        const GameResult result = e.GameResult;
        // Captures the result by value and the presenter weakly, since the wait outlasts the event
        // and may outlast the presenter. A shared_ptr must own the presenter, or the lock fails
        // and no banner shows.
        delayedExecutor_->Execute(BannerDelay, [weak = weak_from_this(), result] {
            const auto self = weak.lock();
            if (!self) return;
            if (result == GameResult::Won)
                self->widget_.ShowWin();
            else
                self->widget_.ShowLose();
        });
    }));
}

void ResultWidgetPresenter::Dispose() {
    // Ends listening for new race ends; waits already started carry on.
    subscriptions_->Clear();
}

GameFinishWidgetPresenter::GameFinishWidgetPresenter(
    GameFinishWidget& widget, std::shared_ptr<Application::ApplicationEventBus> eventBus)
    : widget_(widget), eventBus_(std::move(eventBus)) {
    lifetime_.Add(widget_.OnEnabled().AddListener([this] { Subscribe(); }));
    lifetime_.Add(widget_.OnDisabled().AddListener([this] { Unsubscribe(); }));
}

GameFinishWidgetPresenter::~GameFinishWidgetPresenter() {
    lifetime_.Dispose();
}

void GameFinishWidgetPresenter::Subscribe() {
    // The status's content is not looked at: its arrival alone hides the panel.
    disposables_->Add(eventBus_->Get<RoomStatusEvent>().Subscribe(
        [this](const RoomStatusEvent&) { widget_.Hide(); }));
}

void GameFinishWidgetPresenter::Unsubscribe() {
    disposables_->Clear();
}

}  // namespace Norvale::Features::Gameplay::Hud

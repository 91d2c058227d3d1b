/*
 * Turns finished races from the event bus into mission progress: StartListening subscribes once,
 * each published result passes the won check, and a win runs the injected action. The subscription
 * handle doubles as the guard against listening twice and as what the destructor ends.
 */
#include "progression/missions/Infrastructure/MissionsEventHandler.h"

#include "platform_if/log/ConsoleLog.h"

#include <utility>

namespace Norvale::Features::Missions::Infrastructure {

using Gameplay::Core::Domain::Events::GameEndedEvent;

MissionsEventHandler::MissionsEventHandler(
    std::shared_ptr<Application::ApplicationEventBus> eventBus,
    std::shared_ptr<Core::Actions::IncreaseMissionProgress> increaseProgress)
    : eventBus_(std::move(eventBus)), increaseProgress_(std::move(increaseProgress)) {}

MissionsEventHandler::~MissionsEventHandler() {
    // The subscription's callback captures this, so it has to end before the handler's memory
    // goes. The handle is null when StartListening never ran.
    if (listening_) listening_->Dispose();
}

void MissionsEventHandler::StartListening() {
    if (listening_) return;
    listening_ = eventBus_->Get<GameEndedEvent>().Subscribe(
        [this](const GameEndedEvent& gameEnded) { IncreaseProgressIfWon(gameEnded); },
        // A payload that does not decode stays with the bus's log, not with the publisher.
        [](std::exception_ptr error) { Engine::ConsoleLog::Exception(error); });
}

void MissionsEventHandler::IncreaseProgressIfWon(const GameEndedEvent& gameEnded) {
    // Any result but Won stops here and causes no request.
    if (gameEnded.GameResult != Gameplay::Core::Actions::GameResult::Won) return;
    increaseProgress_->Execute().Subscribe([](const Reactive::Unit&) {});
}

}  // namespace Norvale::Features::Missions::Infrastructure

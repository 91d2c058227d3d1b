/*
 * Runs the local player's side of a race between the gateway and the application bus. Gateway
 * callbacks come in, room and countdown messages are republished as they are, and questions and
 * statuses first pass through the round count and the check against the player's own move. The
 * state field decides whether a lost connection or an error is worth reporting, so each method
 * that closes the connection on purpose changes the state before it calls the gateway. The
 * player's move is remembered per question and judged when the next status arrives.
 */
#include "game/race/Core/Services/GameplayService.h"

#include "app/shared/values/ConsumeInventoryItemEvent.h"
#include "game/race/Core/Actions/GameResult.h"
#include "game/race/Core/Domain/Events/GameEndedEvent.h"
#include "platform_if/runtime/Exceptions.h"

#include <string>
#include <utility>

namespace Norvale::Features::Gameplay::Core::Services {
namespace {

using namespace Domain::Events;
using Application::Errors::ExceptionType;

// "Websocket disconnected" with the reason (or "No reason") as its inner error.
std::exception_ptr DisconnectedError(std::exception_ptr reason) {
    // std::rethrow_exception must not be given a null pointer, so a missing reason gets a
    // stand-alone error first.
    if (!reason) reason = std::make_exception_ptr(System::Exception("No reason"));
    try {
        try {
            std::rethrow_exception(reason);
        } catch (...) {
            // std::throw_with_nested attaches the exception being handled at that moment, so it
            // has to run inside this handler. The outer handler then captures the combined error.
            std::throw_with_nested(System::Exception("Websocket disconnected"));
        }
    } catch (...) {
        return std::current_exception();
    }
}

}  // namespace

GameplayService::GameplayService(std::shared_ptr<GameplayGateway> gameplayGateway,
                                 std::shared_ptr<Application::ApplicationEventBus> eventBus,
                                 std::shared_ptr<Application::UserIdProvider> userIdProvider,
                                 std::shared_ptr<Application::Errors::ErrorReporter> errorReporter)
    : gameplayGateway_(std::move(gameplayGateway)),
      eventBus_(std::move(eventBus)),
      userIdProvider_(std::move(userIdProvider)),
      errorReporter_(std::move(errorReporter)) {
    // The callbacks hold a plain `this`, which is why the destructor has to take them back.
    gameplayGateway_->RegisterCallbacks(
        [this](const RoomStatusEvent& event) { eventBus_->Publish(event); },
        [this](const CountdownEvent& event) { eventBus_->Publish(event); },
        [this](const NewQuestionEvent& event) { OnNewQuestion(event); },
        [this](const GameStatusEvent& status) { OnGameStatus(status); },
        [this](const SocketErrorEvent& socketError) { OnSocketError(socketError); },
        [this](std::exception_ptr reason) { OnDisconnect(std::move(reason)); },
        [this](std::exception_ptr error) { OnNonCriticalError(std::move(error)); });
}

GameplayService::~GameplayService() {
    gameplayGateway_->RegisterCallbacks(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr);
}

void GameplayService::JoinRoom() {
    // Joining is set before Connect, so a failure reported from inside Connect is kept for later
    // instead of being dropped as outside a race.
    const RaceState before = std::exchange(state_, RaceState::Joining);
    failedWhileJoining_.reset();
    try {
        gameplayGateway_->Connect();
    } catch (...) {
        // A Connect that throws leaves the state as it was before, for example Idle or Ended.
        state_ = before;
        throw;
    }
    state_ = RaceState::InRace;
    // Handled only after the state is InRace, since OnDisconnect ignores a disconnection outside a
    // race. The test is on the optional, so a failure with a null reason counts too.
    if (failedWhileJoining_) {
        auto reason = *std::exchange(failedWhileJoining_, std::nullopt);
        OnDisconnect(std::move(reason));
    }
}

void GameplayService::AbandonRoom() {
    // The state goes first: the gateway may call OnDisconnect from within Disconnect, and in
    // InRace that would be published and reported.
    state_ = RaceState::Idle;
    gameplayGateway_->Disconnect(nullptr);
}

void GameplayService::AnswerQuestion(const Domain::AnswerId& selectedAnswer,
                                     const Domain::QuestionId& questionId) {
    // Kept until the next question so that the coming status can be compared with it; a second
    // answer replaces the first.
    localPlayerSelectedAnswer_ = Functional::Maybe::ToMaybe(selectedAnswer);
    gameplayGateway_->AnswerQuestion(selectedAnswer.Id(), questionId.Id());
}

void GameplayService::RightAnswer(const Domain::QuestionId& questionId) {
    localPlayerUsedBooster_ = true;
    gameplayGateway_->RightAnswer(questionId.Id());
    // Comes after the send, so if the gateway throws, no item is taken from the inventory.
    eventBus_->Publish(Application::ConsumeInventoryItemEvent{"right_answers", 1});
}

void GameplayService::OnNewQuestion(const NewQuestionEvent& event) {
    localPlayerSelectedAnswer_ = Functional::Maybe::Nothing;
    localPlayerUsedBooster_ = false;
    // A new game id restarts the count, and it must be compared before lastGameId_ is overwritten.
    // Questions of games 77, 77, 77, 78 get rounds 1, 2, 3, 1.
    roundNumber_ = event.GameId != lastGameId_ ? 1 : roundNumber_ + 1;
    lastGameId_ = event.GameId;
    NewQuestionEvent published = event;
    published.Round = roundNumber_;
    eventBus_->Publish(published);
}

void GameplayService::OnGameStatus(const GameStatusEvent& status) {
    // Without a signed-in user the player counts as eliminated.
    const auto userId = userIdProvider_->GetId();
    const bool eliminated = !userId.HasValue() || status.IsPlayerEliminated(userId.Value());
    // Checked before publishing, so subscribers never see a contradictory status. The state stays
    // InRace, which lets the disconnection that follows be reported as a lost connection.
    if (AreStatesInconsistent(eliminated, status)) {
        gameplayGateway_->Disconnect(
            std::make_exception_ptr(System::Exception("Local and server states are inconsistent")));
        return;
    }
    eventBus_->Publish(status);

    if (!eliminated && !status.IsFinished) return;
    // Elimination outweighs the finish: a player eliminated by the very status that finishes the
    // race has lost.
    const auto result = eliminated ? Actions::GameResult::Lost : Actions::GameResult::Won;
    // Ended before the close, so the resulting OnDisconnect stays silent.
    state_ = RaceState::Ended;
    gameplayGateway_->Disconnect(nullptr);
    if (userId.HasValue()) {
        eventBus_->Publish(GameEndedEvent(result, status, userId.Value(), roundNumber_));
    }
}

void GameplayService::OnSocketError(const SocketErrorEvent& socketError) {
    if (!IsGameInProgress()) return;
    const std::string message =
        "Websocket error " + socketError.ErrorCode + " - " + socketError.GetErrorMeaning();
    errorReporter_->ReportCapturedError(ExceptionType::Websocket,
                                        std::make_exception_ptr(System::Exception(message)), true);
}

void GameplayService::OnDisconnect(std::exception_ptr reason) {
    if (state_ == RaceState::Joining) {
        failedWhileJoining_ = std::move(reason);
        return;
    }
    if (!IsGameInProgress()) return;
    // Published before the report, so subscribers learn of the loss first. The state is left
    // alone: the race still counts as in progress afterwards.
    eventBus_->Publish(DisconnectEvent{});
    errorReporter_->ReportCapturedError(ExceptionType::Websocket,
                                        DisconnectedError(std::move(reason)), true);
}

void GameplayService::OnNonCriticalError(std::exception_ptr error) {
    if (!IsGameInProgress()) return;
    errorReporter_->ReportCapturedError(ExceptionType::Websocket, std::move(error), false);
}

// With correct answer 1, an eliminated player who chose 1 is inconsistent and one who chose 2 is
// not. No answer and no booster is consistent, and a player who was not eliminated passes whatever
// the move was.
bool GameplayService::AreStatesInconsistent(bool eliminated, const GameStatusEvent& status) const {
    if (!eliminated) return false;
    return localPlayerUsedBooster_ ||
           (localPlayerSelectedAnswer_.HasValue() &&
            localPlayerSelectedAnswer_.Value() == status.CorrectAnswerId);
}

}  // namespace Norvale::Features::Gameplay::Core::Services

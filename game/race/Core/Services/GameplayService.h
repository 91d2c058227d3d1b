#pragma once
// The client's side of one live race: opens and closes the race connection, republishes what the
// server says as race events on the application bus, counts the rounds, remembers what the local
// player did in the current question, ends the race at the status that eliminates the player or
// finishes it, and reports connection trouble while a race is in progress. One service (and one
// gateway) serves every race of the application.
//
//   service->JoinRoom();                       // connects; the flag is on at once
//   service->AnswerQuestion(AnswerId(2), QuestionId(7));
//   service->AbandonRoom();                    // the waiting room's cancel: silent close

#include "app/di/Constructors.h"
#include "app/shared/account/UserIdProvider.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/errors/ErrorReporter.h"
#include "core/maybe/Maybe.h"
#include "game/race/Core/Domain/Identifiers.h"
#include "game/race/Core/Services/GameplayGateway.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>

namespace Norvale::Features::Gameplay::Core::Services {

class GameplayService {
  public:
    using Constructors = std::tuple<
        Application::Ctor<GameplayGateway, Application::ApplicationEventBus,
                          Application::UserIdProvider, Application::Errors::ErrorReporter>>;

    // Registers the service's callbacks on the gateway.
    GameplayService(std::shared_ptr<GameplayGateway> gameplayGateway,
                    std::shared_ptr<Application::ApplicationEventBus> eventBus,
                    std::shared_ptr<Application::UserIdProvider> userIdProvider,
                    std::shared_ptr<Application::Errors::ErrorReporter> errorReporter);
    // Takes its callbacks back from the gateway, which may outlive it.
    virtual ~GameplayService();
    GameplayService(const GameplayService&) = delete;
    GameplayService& operator=(const GameplayService&) = delete;

    // Starts opening the connection and marks a race in progress; the connection is still being
    // opened when it returns. A connection that fails before Connect returns (no socket client,
    // a header the client refuses) is reported as a lost connection of the race just begun.
    virtual void JoinRoom();
    // No race in progress any more, then a close without a reason, so nothing is reported.
    void AbandonRoom();
    void AnswerQuestion(const Domain::AnswerId& selectedAnswer,
                        const Domain::QuestionId& questionId);
    // Sends the right-answer booster and asks the inventory to take one away.
    void RightAnswer(const Domain::QuestionId& questionId);

    // Where the race stands: Idle before any race and after the waiting room's cancel, Joining
    // while the gateway opens the connection, InRace from then until the status that ends it,
    // Ended after that status.
    enum class RaceState { Idle, Joining, InRace, Ended };

    RaceState State() const { return state_; }
    bool IsGameInProgress() const { return state_ == RaceState::InRace; }

  private:
    void OnNewQuestion(const Domain::Events::NewQuestionEvent& event);
    void OnGameStatus(const Domain::Events::GameStatusEvent& status);
    void OnSocketError(const Domain::Events::SocketErrorEvent& socketError);
    void OnDisconnect(std::exception_ptr reason);
    void OnNonCriticalError(std::exception_ptr error);

    // The server eliminated the player although the player used the booster or chose the right
    // answer.
    bool AreStatesInconsistent(bool eliminated,
                               const Domain::Events::GameStatusEvent& status) const;

    const std::shared_ptr<GameplayGateway> gameplayGateway_;
    const std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    const std::shared_ptr<Application::UserIdProvider> userIdProvider_;
    const std::shared_ptr<Application::Errors::ErrorReporter> errorReporter_;

    RaceState state_ = RaceState::Idle;
    // A disconnection the gateway reported while Joining (its reason may be null), handled once
    // Connect has returned.
    std::optional<std::exception_ptr> failedWhileJoining_;
    Functional::Maybe::Maybe<Domain::AnswerId> localPlayerSelectedAnswer_;
    bool localPlayerUsedBooster_ = false;
    std::int64_t lastGameId_ = 0;
    std::int32_t roundNumber_ = 0;
};

}  // namespace Norvale::Features::Gameplay::Core::Services

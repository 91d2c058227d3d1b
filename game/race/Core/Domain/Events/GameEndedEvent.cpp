/*
 * Works out a player's result when a race ends: the number of correct questions and the coins for
 * it, from the final status and the round reached. It also looks players up in that status.
 */
#include "game/race/Core/Domain/Events/GameEndedEvent.h"

#include "game/race/Core/Domain/RaceCoinReward.h"

#include <algorithm>
#include <utility>

namespace Norvale::Features::Gameplay::Core::Domain::Events {

GameEndedEvent::GameEndedEvent(Actions::GameResult gameResult, GameStatusEvent lastGameStatus,
                               Application::UserId userId, std::int32_t roundNumber)
    : GameResult(gameResult),
      LastGameStatus(std::move(lastGameStatus)),
      RoundNumber(roundNumber),
      UserId(userId) {
    const bool survivedLastQuestion =
        !LastGameStatus.IsPlayerEliminated(UserId) && LastGameStatus.IsFinished;
    // Eliminated in round 5 gives 4, surviving it in a finished race gives 5; round 0 without
    // survival gives -1, raised to 0 below.
    const std::int32_t correct = survivedLastQuestion ? RoundNumber : RoundNumber - 1;
    CorrectQuestions = std::max(correct, 0);
    TotalCoinsReward = RaceCoinsForCorrectQuestions(CorrectQuestions);
}

Functional::Maybe::Maybe<Player> GameEndedEvent::FindPlayer(
    const Application::UserId& userId) const {
    // Eliminated players are searched first, so their entry wins if an id is in both lists.
    for (const auto* players :
         {&LastGameStatus.EliminatedPlayers, &LastGameStatus.RemainingPlayers}) {
        for (const auto& player : *players) {
            if (player.User.UserId() == userId) return Functional::Maybe::ToMaybe(player);
        }
    }
    return Functional::Maybe::Nothing;
}

}  // namespace Norvale::Features::Gameplay::Core::Domain::Events

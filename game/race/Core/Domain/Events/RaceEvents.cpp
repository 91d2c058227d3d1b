/*
 * Looks a user up among a status's eliminated players by user id alone; an empty list gives false.
 */
#include "game/race/Core/Domain/Events/RaceEvents.h"

#include <algorithm>

namespace Norvale::Features::Gameplay::Core::Domain::Events {

// Names and trophies play no part, and RemainingPlayers is not consulted.
bool GameStatusEvent::IsPlayerEliminated(const Application::UserId& userId) const {
    return std::any_of(EliminatedPlayers.begin(), EliminatedPlayers.end(),
                       [&](const Player& player) { return player.User.UserId() == userId; });
}

}  // namespace Norvale::Features::Gameplay::Core::Domain::Events

#pragma once
// A race player as a row would show them: the player and whether they are out of the race.

#include "game/race/Core/Domain/Player.h"

#include <utility>

namespace Norvale::Gameplay::Hud {

struct MatchPlayerViewInfo {
    MatchPlayerViewInfo(Features::Gameplay::Core::Domain::Player player, bool isEliminated)
        : Player(std::move(player)), IsEliminated(isEliminated) {}

    Features::Gameplay::Core::Domain::Player Player;
    bool IsEliminated;
};

}  // namespace Norvale::Gameplay::Hud

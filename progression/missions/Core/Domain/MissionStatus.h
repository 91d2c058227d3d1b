#pragma once
// Where the player's mission stands as the game shows it. The platform's own status has more
// values (claimed, discarded); those never reach the screens.

#include <cstdint>

namespace Norvale::Features::Missions::Core::Domain {

enum class MissionStatus : std::int32_t {
    // Its start time lies ahead: the widget counts down to it.
    Waiting = 0,
    // In progress.
    Active = 1,
    // Ready to claim.
    Completed = 2,
};

}  // namespace Norvale::Features::Missions::Core::Domain

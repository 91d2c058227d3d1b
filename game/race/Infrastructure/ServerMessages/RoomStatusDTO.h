#pragma once
// The data of ROOM_STATUS, COUNTDOWN and GAME_FINISHED messages.

#include "core/json/JsonRecord.h"
#include "core/maybe/Maybe.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "game/race/Infrastructure/ServerMessages/PlayerDTO.h"

#include <vector>

namespace Norvale::Features::Gameplay::Infrastructure::ServerMessages {

struct RoomStatusDTO {
    // Required: a message without it fails to decode.
    Functional::Maybe::Maybe<std::vector<PlayerDTO>> Players;

    Core::Domain::Events::RoomStatusEvent ToDomainEvent() const;
};
NORVALE_JSON_RECORD(RoomStatusDTO, Players)

// The countdown's data is not read: every countdown is 3 s.
struct CountdownDTO {
    static constexpr std::int64_t MillisecondsLeft = 3000;

    // With the engine's real time since start-up now.
    Core::Domain::Events::CountdownEvent ToDomainEvent() const;
};

// The client ends the race on GAME_STATUS; this message is not decoded.
struct GameFinishDTO {};

}  // namespace Norvale::Features::Gameplay::Infrastructure::ServerMessages

#pragma once
// A player object of the race messages.

#include "app/shared/values/User.h"
#include "core/json/JsonRecord.h"
#include "core/maybe/Maybe.h"
#include "game/race/Core/Domain/Player.h"

#include <cstdint>
#include <string>

namespace Norvale::Features::Gameplay::Infrastructure::ServerMessages {

struct PlayerDTO {
    std::int64_t UserId = 0;
    // The empty text for a player without one; absent when the server leaves it out.
    Functional::Maybe::Maybe<std::string> FacebookId;
    std::string Name;
    std::int64_t Score = 0;
    // Decoded, not used by the client.
    bool WasEliminatedThisRound = false;

    // Absent for the empty text, and for a member the server left out or sent as null.
    Functional::Maybe::Maybe<Application::SocialId> GetSocialId() const;
    Application::User GetUser() const;
    Core::Domain::Player ToDomain() const;
};
NORVALE_JSON_RECORD(PlayerDTO, (UserId, "id"), (FacebookId, "facebook_id"), Name, Score,
                    (WasEliminatedThisRound, "eliminated_this_round"))

}  // namespace Norvale::Features::Gameplay::Infrastructure::ServerMessages

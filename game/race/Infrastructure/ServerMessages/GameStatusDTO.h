#pragma once
// The data of a GAME_STATUS message.

#include "core/json/JsonRecord.h"
#include "core/maybe/Maybe.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "game/race/Infrastructure/ServerMessages/PlayerDTO.h"

#include <cstdint>
#include <vector>

namespace Norvale::Features::Gameplay::Infrastructure::ServerMessages {

struct AnswerSelectedCountDTO {
    // Signed, since -1 occurs on the wire. An id beyond 32 bits fails to decode instead of being
    // cut.
    std::int32_t AnswerId = 0;
    std::int32_t Count = 0;
};
NORVALE_JSON_RECORD(AnswerSelectedCountDTO, (AnswerId, "answer_id"), Count)

struct PlayersDTO {
    // Both required: a message without either fails to decode.
    Functional::Maybe::Maybe<std::vector<PlayerDTO>> RemainingPlayers;
    Functional::Maybe::Maybe<std::vector<PlayerDTO>> EliminatedPlayers;
};
NORVALE_JSON_RECORD(PlayersDTO, (RemainingPlayers, "remaining"), (EliminatedPlayers, "eliminated"))

struct GameStatusDTO {
    std::int64_t CorrectAnswerId = 0;
    // Required, and so is "answer_selected_count".
    Functional::Maybe::Maybe<PlayersDTO> Players;
    Functional::Maybe::Maybe<std::vector<AnswerSelectedCountDTO>> AnswerSelectedCount;
    bool IsFinished = false;

    // Throws when the list is missing; an empty list gives an empty result.
    std::vector<Core::Domain::AnswerCount> AnswerSelectedCountToDomain() const;
    Core::Domain::Events::GameStatusEvent ToDomainEvent(std::int64_t connectionId) const;
};
NORVALE_JSON_RECORD(GameStatusDTO, (CorrectAnswerId, "correct_answer"), Players,
                    (AnswerSelectedCount, "answer_selected_count"), (IsFinished, "is_finished"))

}  // namespace Norvale::Features::Gameplay::Infrastructure::ServerMessages

#pragma once
// The records of the ERROR data, the booster message and a reward.

#include "core/json/JsonRecord.h"

#include <cstdint>

namespace Norvale::Features::Gameplay::Infrastructure::ServerMessages {

// The ERROR data as a record; decoding reads "code" from the data object directly, since the
// server sends it as text or as a number.
struct ErrorMessageDTO {
    std::int64_t CorrectAnswerId = 0;
};
NORVALE_JSON_RECORD(ErrorMessageDTO, (CorrectAnswerId, "code"))

// The booster message is built directly by the client.
struct RightAnswerDTO {};

struct RewardDTO {
    std::int64_t Amount = 0;
    std::int64_t Type = 0;

    std::int64_t Points() const { return Amount; }
};
NORVALE_JSON_RECORD(RewardDTO, Amount, Type)

}  // namespace Norvale::Features::Gameplay::Infrastructure::ServerMessages

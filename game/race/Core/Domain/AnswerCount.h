#pragma once
// How many players chose one answer of the last question.

#include "core/json/JsonRecord.h"
#include "game/race/Core/Domain/Identifiers.h"

#include <cstdint>
#include <string>

namespace Norvale::Features::Gameplay::Core::Domain {

struct AnswerCount {
    Domain::AnswerId AnswerId;
    std::int32_t Count = 0;

    bool operator==(const AnswerCount&) const = default;
    // "Answer: 3 Count: 2"
    std::string ToString() const {
        return "Answer: " + std::to_string(AnswerId.Id()) + " Count: " + std::to_string(Count);
    }
};
NORVALE_JSON_RECORD(AnswerCount, AnswerId, Count)

}  // namespace Norvale::Features::Gameplay::Core::Domain

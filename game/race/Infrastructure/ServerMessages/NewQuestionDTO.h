#pragma once
// The data of a NEW_QUESTION message.

#include "core/json/JsonRecord.h"
#include "core/maybe/Maybe.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::Infrastructure::ServerMessages {

struct AnswerDTO {
    std::int64_t Id = 0;
    std::string Text;

    Core::Domain::Answer ToDomain() const { return {Core::Domain::AnswerId(Id), Text}; }
};
NORVALE_JSON_RECORD(AnswerDTO, Id, Text)

struct NewQuestionDTO {
    std::int64_t Id = 0;
    std::string Text;
    // Required: a message without it fails to decode.
    Functional::Maybe::Maybe<std::vector<AnswerDTO>> Answers;
    // When answering closes, in milliseconds on the server clock.
    std::int64_t QuestionFinishServerMillis = 0;
    std::int32_t Category = 0;

    // (deadline - server now) as a 64-bit difference, to float, / 1000; negative once past.
    float GetSecondsToAnswer(std::int64_t serverNowMillis) const;
    // Round 1: the race service numbers the rounds.
    Core::Domain::Events::NewQuestionEvent ToDomainEvent(std::int64_t connectionId,
                                                         std::int64_t serverNowMillis) const;
};
NORVALE_JSON_RECORD(NewQuestionDTO, Id, Text, Answers,
                    (QuestionFinishServerMillis, "time_to_answer_millis"), Category)

}  // namespace Norvale::Features::Gameplay::Infrastructure::ServerMessages

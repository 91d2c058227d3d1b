#pragma once
// What the race widgets tell each other on the bus while a question is up.

#include "app/shared/bus/EmptyPayload.h"
#include "core/json/JsonRecord.h"
#include "game/race/Core/Domain/Identifiers.h"

namespace Norvale::Features::Gameplay::Core::Domain::Events {

// The answer the player tapped.
struct UserSelectedAnswerInternalEvent {
    static constexpr const char* Topic = "UserSelectedAnswerInternalEvent";
    AnswerId Selection;
};
NORVALE_JSON_RECORD(UserSelectedAnswerInternalEvent, Selection)

struct QuestionTimeUpInternalEvent : Application::EmptyPayload {
    static constexpr const char* Topic = "QuestionTimeUpInternalEvent";
};

struct UserUsedRightAnswerInternalEvent : Application::EmptyPayload {
    static constexpr const char* Topic = "UserUsedRightAnswerInternalEvent";
};

// The doubled reward was deposited.
struct UserDuplicatedScoreInternalEvent : Application::EmptyPayload {
    static constexpr const char* Topic = "UserDuplicatedScoreInternalEvent";
};

}  // namespace Norvale::Features::Gameplay::Core::Domain::Events

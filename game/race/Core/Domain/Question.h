#pragma once
// A question of the race as the server sent it: its category, text and answers in display order.

#include "core/json/JsonRecord.h"
#include "game/race/Core/Domain/Identifiers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::Core::Domain {

enum class Category : std::int32_t {
    Art = 0,
    Science = 1,
    Geography = 2,
    Sport = 3,
    Entertainment = 4,
    History = 5,
};

struct Answer {
    AnswerId Id;
    // The text shown on the answer button.
    std::string Text;

    bool operator==(const Answer&) const = default;
};
NORVALE_JSON_RECORD(Answer, Id, Text)

struct Question {
    QuestionId Id;
    Domain::Category Category = Domain::Category::Art;
    std::string Text;
    std::vector<Answer> Answers;

    bool operator==(const Question&) const = default;
};
NORVALE_JSON_RECORD(Question, Id, Category, Text, Answers)

}  // namespace Norvale::Features::Gameplay::Core::Domain

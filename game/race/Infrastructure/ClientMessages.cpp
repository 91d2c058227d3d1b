/*
 * Builds the JSON text of two race messages, each an envelope with a "type" from MessageType and a
 * "data" object holding the arguments.
 */
#include "game/race/Infrastructure/ClientMessages.h"

#include "core/json/JsonText.h"
#include "game/race/Infrastructure/MessageType.h"

#include <nlohmann/json.hpp>

namespace Norvale::Features::Gameplay::Infrastructure::ClientMessages {

// Both parameters are 64-bit integers, so swapped arguments still compile: for (2, 15),
// selected_answer is 2 and question_id is 15.
std::string AnswerQuestion(std::int64_t selectedAnswer, std::int64_t questionId) {
    Json::JsonTree data = Json::JsonTree::object();
    data["selected_answer"] = selectedAnswer;
    data["question_id"] = questionId;
    Json::JsonTree message = Json::JsonTree::object();
    message["type"] = MessageType::ANSWER_QUESTION;
    // Fill data before this move; later writes to it would not reach the message.
    message["data"] = std::move(data);
    return Json::WriteText(message);
}

std::string RightAnswer(std::int64_t questionId) {
    Json::JsonTree data = Json::JsonTree::object();
    data["question_id"] = questionId;
    Json::JsonTree message = Json::JsonTree::object();
    message["type"] = MessageType::RIGHT_ANSWER;
    message["data"] = std::move(data);
    return Json::WriteText(message);
}

}  // namespace Norvale::Features::Gameplay::Infrastructure::ClientMessages

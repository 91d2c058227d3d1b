#pragma once
// The two messages the client sends over the race socket, as compact JSON with members in
// order: {"type":"ANSWER_QUESTION","data":{"selected_answer":2,"question_id":57}} and
// {"type":"RIGHT_ANSWER","data":{"question_id":57}}.

#include <cstdint>
#include <string>

namespace Norvale::Features::Gameplay::Infrastructure::ClientMessages {

std::string AnswerQuestion(std::int64_t selectedAnswer, std::int64_t questionId);
std::string RightAnswer(std::int64_t questionId);

}  // namespace Norvale::Features::Gameplay::Infrastructure::ClientMessages

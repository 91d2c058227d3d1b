#pragma once
// The type tags of the race messages; the server sends ROOM_STATUS, COUNTDOWN, NEW_QUESTION,
// GAME_STATUS, GAME_FINISHED and ERROR, the client ANSWER_QUESTION and RIGHT_ANSWER.

namespace Norvale::Features::Gameplay::Infrastructure::MessageType {

inline constexpr const char* ROOM_STATUS = "ROOM_STATUS";
inline constexpr const char* COUNTDOWN = "COUNTDOWN";
inline constexpr const char* NEW_QUESTION = "NEW_QUESTION";
inline constexpr const char* ANSWER_QUESTION = "ANSWER_QUESTION";
inline constexpr const char* GAME_STATUS = "GAME_STATUS";
inline constexpr const char* GAME_FINISHED = "GAME_FINISHED";
inline constexpr const char* ERROR = "ERROR";
inline constexpr const char* RIGHT_ANSWER = "RIGHT_ANSWER";

}  // namespace Norvale::Features::Gameplay::Infrastructure::MessageType

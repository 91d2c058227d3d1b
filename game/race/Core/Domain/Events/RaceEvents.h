#pragma once
// What the server says about a race, as the race service republishes it on the application bus.
// Plain data: every subscriber decodes its own copy, so race code compares values, never
// identities.

#include "app/shared/bus/EmptyPayload.h"
#include "core/json/JsonRecord.h"
#include "game/race/Core/Domain/AnswerCount.h"
#include "game/race/Core/Domain/Player.h"
#include "game/race/Core/Domain/Question.h"

#include <cstdint>
#include <vector>

namespace Norvale::Features::Gameplay::Core::Domain::Events {

// The players waiting in the room; equal when both lists hold equal players in the same order.
struct RoomStatusEvent {
    static constexpr const char* Topic = "RoomStatusEvent";
    std::vector<Player> Players;

    bool operator==(const RoomStatusEvent&) const = default;
};
NORVALE_JSON_RECORD(RoomStatusEvent, Players)

struct CountdownEvent {
    static constexpr const char* Topic = "CountdownEvent";
    // Time until the race starts.
    std::int64_t MillisecondsLeft = 0;
    // The engine's real time since start-up, in seconds, when the message was decoded.
    float RealtimeSinceStartup = 0;
};
NORVALE_JSON_RECORD(CountdownEvent, MillisecondsLeft, RealtimeSinceStartup)

struct NewQuestionEvent {
    static constexpr const char* Topic = "NewQuestionEvent";
    // The connection id of the message envelope.
    std::int64_t GameId = 0;
    Domain::Question Question;
    // Seconds left to answer on the server clock when the message was decoded.
    float SecondsToAnswer = 0;
    // The question's number in the race, 1 for the first.
    std::int32_t Round = 0;
};
NORVALE_JSON_RECORD(NewQuestionEvent, GameId, Question, SecondsToAnswer, Round)

struct GameStatusEvent {
    static constexpr const char* Topic = "GameStatusEvent";
    std::int64_t GameId = 0;
    std::vector<Player> EliminatedPlayers;
    std::vector<Player> RemainingPlayers;
    AnswerId CorrectAnswerId;
    std::vector<AnswerCount> AnswerSelectedCount;
    bool IsFinished = false;

    // Whether some eliminated player is the user `userId`.
    bool IsPlayerEliminated(const Application::UserId& userId) const;
};
NORVALE_JSON_RECORD(GameStatusEvent, GameId, EliminatedPlayers, RemainingPlayers, CorrectAnswerId,
                    AnswerSelectedCount, IsFinished)

// The race connection ended or failed while a race was in progress.
struct DisconnectEvent : Application::EmptyPayload {
    static constexpr const char* Topic = "DisconnectEvent";
};

}  // namespace Norvale::Features::Gameplay::Core::Domain::Events

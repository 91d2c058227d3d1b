#pragma once
// The end of the race for the local player: its result, the status that ended it and the coins
// its correct answers earned.

#include "app/shared/values/UserId.h"
#include "app/shared/values/ValuesJson.h"
#include "core/json/JsonRecord.h"
#include "core/maybe/Maybe.h"
#include "game/race/Core/Actions/GameResult.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"

#include <cstdint>

namespace Norvale::Features::Gameplay::Core::Domain::Events {

struct GameEndedEvent {
    static constexpr const char* Topic = "GameEndedEvent";

    GameEndedEvent() = default;
    // Correct questions are the rounds played, one fewer when the player was eliminated or the
    // race is not finished, and never below 0 (a race that ends before its first question).
    GameEndedEvent(Actions::GameResult gameResult, GameStatusEvent lastGameStatus,
                   Application::UserId userId, std::int32_t roundNumber);

    // The first player with that user id among the eliminated, then the remaining players.
    Functional::Maybe::Maybe<Player> FindPlayer(const Application::UserId& userId) const;

    Actions::GameResult GameResult = Actions::GameResult::Won;
    GameStatusEvent LastGameStatus;
    std::int32_t RoundNumber = 0;
    Application::UserId UserId;
    std::int32_t CorrectQuestions = 0;
    std::int64_t TotalCoinsReward = 0;
};
NORVALE_JSON_RECORD(GameEndedEvent, GameResult, LastGameStatus, RoundNumber, UserId,
                    CorrectQuestions, TotalCoinsReward)

}  // namespace Norvale::Features::Gameplay::Core::Domain::Events

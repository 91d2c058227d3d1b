#pragma once
// A racer: who they are and their trophies (the server's "score"). Two players are equal when
// their users are the same player and their trophies are equal.

#include "app/shared/values/User.h"
#include "app/shared/values/ValuesJson.h"
#include "core/json/JsonRecord.h"

#include <cstdint>
#include <string>

namespace Norvale::Features::Gameplay::Core::Domain {

struct Player {
    Application::User User{Application::UserId(), Functional::Maybe::Nothing, std::string()};
    std::int64_t Trophies = 0;

    bool operator==(const Player& other) const {
        return User == other.User && Trophies == other.Trophies;
    }
};
NORVALE_JSON_RECORD(Player, User, Trophies)

struct RewardPoints {
    std::int32_t points = 0;
};
NORVALE_JSON_RECORD(RewardPoints, points)

struct MatchPlayer {
    Domain::Player player;
    RewardPoints rewardPoints;
};
NORVALE_JSON_RECORD(MatchPlayer, player, rewardPoints)

}  // namespace Norvale::Features::Gameplay::Core::Domain

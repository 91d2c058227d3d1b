/*
 * Plain records that the JSON decoder fills, nested from SeasonalRankingDTO down to the rewards
 * and the player. The record macro after each struct ties its members to JSON keys, so a new
 * member has to be listed there too. The records check nothing themselves: SeasonalRankingMapper
 * decides which absent members are faults.
 */
#pragma once
// The ranking status reply as the server writes it. A missing number reads as 0, a missing text,
// object or array as Nothing; members nobody knows are ignored.

#include "core/json/JsonRecord.h"
#include "core/maybe/Maybe.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvale::Features::Ranking::Infrastructure::Messages {

struct RewardDTO {
    Functional::Maybe::Maybe<std::string> Type;
    std::int64_t Amount = 0;
};
NORVALE_JSON_RECORD(RewardDTO, Type, Amount)

struct TierRewardDTO {
    Functional::Maybe::Maybe<std::string> Tier;
    Functional::Maybe::Maybe<std::vector<RewardDTO>> Rewards;
};
NORVALE_JSON_RECORD(TierRewardDTO, Tier, Rewards)

struct PlayerDTO {
    std::int64_t UserId = 0;
    // The mapper treats Nothing and an empty text alike: the player gets no social id.
    Functional::Maybe::Maybe<std::string> FacebookId;
    Functional::Maybe::Maybe<std::string> Name;
};
// A pair gives the JSON key explicitly, so UserId is read from "id".
NORVALE_JSON_RECORD(PlayerDTO, (UserId, "id"), (FacebookId, "facebook_id"), Name)

struct PositionDTO {
    // The mapper sorts by this number; the order of the array matters only between equal ones.
    std::int32_t Position = 0;
    Functional::Maybe::Maybe<PlayerDTO> Player;
    std::int64_t Score = 0;
    Functional::Maybe::Maybe<std::string> Tier;
    // Read and ignored.
    Functional::Maybe::Maybe<std::string> LeagueName;
};
NORVALE_JSON_RECORD(PositionDTO, Position, Player, Score, Tier, (LeagueName, "league_name"))

struct SeasonalRankingDTO {
    std::int64_t SeasonId = 0;
    Functional::Maybe::Maybe<std::string> Status;
    std::int64_t ServerTimeInMillis = 0;
    std::int64_t FinishDate = 0;
    Functional::Maybe::Maybe<std::vector<TierRewardDTO>> TierRewards;
    Functional::Maybe::Maybe<std::vector<PositionDTO>> Positions;
};
NORVALE_JSON_RECORD(SeasonalRankingDTO, (SeasonId, "season_id"), Status,
                    (ServerTimeInMillis, "server_time_in_millis"), (FinishDate, "finish_date"),
                    (TierRewards, "tier_rewards"), Positions)

}  // namespace Norvale::Features::Ranking::Infrastructure::Messages

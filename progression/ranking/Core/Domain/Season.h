#pragma once
// The running season as the server describes it: its status, its end and each tier's reward.

#include "progression/ranking/Core/Domain/RankingTier.h"

#include <cstdint>
#include <map>
#include <utility>

namespace Norvale::Features::Ranking::Core::Domain {

// PendingCollect: the season is over and its reward waits to be collected.
enum class SeasonStatus { PendingJoin = 0, InProgress = 1, PendingCollect = 2 };

struct Reward {
    // Right-answer boosters.
    std::int64_t RightAnswerAmount = 0;
    std::int64_t CoinsAmount = 0;

    bool operator==(const Reward&) const = default;
};

// Both in milliseconds since 1970-01-01 UTC on the server clock.
struct SeasonEndTime {
    // When the server made its reply.
    std::int64_t ServerTimeSnapshotMillis = 0;
    std::int64_t SeasonEndTimeMillis = 0;

    bool operator==(const SeasonEndTime&) const = default;
};

class Season {
  public:
    Season(std::int64_t seasonId, Domain::SeasonStatus status, Domain::SeasonEndTime endTime,
           std::map<RankingTier, Reward> rewards)
        : seasonId_(seasonId), status_(status), endTime_(endTime), rewards_(std::move(rewards)) {}

    std::int64_t SeasonId() const { return seasonId_; }
    Domain::SeasonStatus SeasonStatus() const { return status_; }
    const Domain::SeasonEndTime& SeasonEndTime() const { return endTime_; }
    const std::map<RankingTier, Reward>& Rewards() const { return rewards_; }

    // System::KeyNotFoundException for a tier the season names no reward for.
    const Reward& GetTierReward(RankingTier tier) const;

  private:
    std::int64_t seasonId_;
    Domain::SeasonStatus status_;
    Domain::SeasonEndTime endTime_;
    std::map<RankingTier, Reward> rewards_;
};

}  // namespace Norvale::Features::Ranking::Core::Domain

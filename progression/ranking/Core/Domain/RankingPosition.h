#pragma once
// One row of the seasonal ranking: a player's place, trophies and reward tier.

#include "app/shared/values/User.h"
#include "progression/ranking/Core/Domain/RankingTier.h"

#include <cstdint>
#include <utility>

namespace Norvale::Features::Ranking::Core::Domain {

class RankingPosition {
  public:
    RankingPosition(std::int32_t position, Application::User user, std::int64_t trophies,
                    RankingTier tier)
        : position_(position), user_(std::move(user)), trophies_(trophies), tier_(tier) {}

    // The place as the server numbers it, 1 for the first row.
    std::int32_t Position() const { return position_; }
    const Application::User& User() const { return user_; }
    std::int64_t Trophies() const { return trophies_; }
    RankingTier Tier() const { return tier_; }

    bool Is(const Application::UserId& userId) const { return user_.UserId() == userId; }

  private:
    std::int32_t position_;
    Application::User user_;
    std::int64_t trophies_;
    RankingTier tier_;
};

}  // namespace Norvale::Features::Ranking::Core::Domain

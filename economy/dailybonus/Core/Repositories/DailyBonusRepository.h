#pragma once
// The daily bonus's stored progress: the rewards claimed in the current run and when the last one
// was claimed (server time), both the player's own.

#include "core/maybe/Maybe.h"
#include "economy/dailybonus/Core/Domain/DayReward.h"
#include "platform_if/runtime/DateTime.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Norvale::Features::DailyBonus::Core::Repositories {

class DailyBonusRepository {
  public:
    virtual ~DailyBonusRepository() = default;
    // The seven rewards, made anew on every call.
    virtual std::vector<std::shared_ptr<Domain::DayReward>> GetRewardsConfiguration() = 0;
    virtual Functional::Maybe::Maybe<System::DateTime> LastClaimDate() = 0;
    virtual void SetLastClaimDate(const System::DateTime& date) = 0;
    virtual std::int32_t GetCurrentRewardIndex() = 0;
    virtual void SetCurrentRewardIndex(std::int32_t index) = 0;
};

}  // namespace Norvale::Features::DailyBonus::Core::Repositories

#pragma once
// Where the player stands in the daily bonus's run: today's reward (or, once claimed, the one
// claimed today), the seven rewards, whether today is claimed and, on the device clock, when the
// next server day begins.

#include "economy/dailybonus/Core/Domain/DayReward.h"
#include "platform_if/runtime/DateTime.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Norvale::Features::DailyBonus::Core::Domain {

struct DailyBonusSummary {
    // 0 to 6.
    std::int32_t CurrentDay = 0;
    std::vector<std::shared_ptr<DayReward>> Rewards;
    bool IsTodayClaimed = false;
    System::DateTime NextRewardDate;

    const std::shared_ptr<DayReward>& GetTodayReward() const {
        return Rewards.at(static_cast<std::size_t>(CurrentDay));
    }
};

}  // namespace Norvale::Features::DailyBonus::Core::Domain

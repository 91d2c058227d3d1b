#pragma once
// Published once a claimed reward has been paid: the run's stored index after it (1 to 7).

#include "core/json/JsonRecord.h"

#include <cstdint>

namespace Norvale::Features::DailyBonus::Core::Domain {

struct DailyBonusCollectedEvent {
    static constexpr const char* Topic = "DailyBonusCollectedEvent";
    std::int32_t DayCollected = 0;
};
NORVALE_JSON_RECORD(DailyBonusCollectedEvent, DayCollected)

}  // namespace Norvale::Features::DailyBonus::Core::Domain

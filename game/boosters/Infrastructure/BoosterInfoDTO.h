#pragma once
// The body of the booster info answer: {"boostable_score": 150}.

#include "core/json/JsonRecord.h"

#include <cstdint>

namespace Norvale::Features::Boosters::Infrastructure {

struct BoosterInfoDTO {
    std::int64_t BoostableScore = 0;
};
NORVALE_JSON_RECORD(BoosterInfoDTO, (BoostableScore, "boostable_score"))

}  // namespace Norvale::Features::Boosters::Infrastructure

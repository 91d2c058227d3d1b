#pragma once
// The body of the booster deposit: {"amount": 1, "currency": "RIGHT_ANSWERS"}.

#include "core/json/JsonRecord.h"

#include <cstdint>
#include <string>

namespace Norvale::Features::Boosters::Infrastructure {

struct DepositBoostersDTO {
    std::int32_t Amount = 0;
    std::string Currency = "RIGHT_ANSWERS";
};
NORVALE_JSON_RECORD(DepositBoostersDTO, Amount, Currency)

}  // namespace Norvale::Features::Boosters::Infrastructure

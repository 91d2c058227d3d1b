#pragma once
// The server's inventory body: {"right_answers": 3}. A body without the member reads as 0.

#include "core/json/JsonRecord.h"

#include <cstdint>

namespace Norvale::Features::Inventory::Infrastructure {

struct UserInventoryDTO {
    std::int64_t RightAnswers = 0;
};
NORVALE_JSON_RECORD(UserInventoryDTO, (RightAnswers, "right_answers"))

}  // namespace Norvale::Features::Inventory::Infrastructure

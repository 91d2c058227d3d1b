#pragma once
// The request to lower an item's amount: the race asks for ("right_answers", 1) when the
// right-answer booster is used, and the inventory lowers its cached amount.

#include "core/json/JsonRecord.h"

#include <cstdint>
#include <string>

namespace Norvale::Application {

struct ConsumeInventoryItemEvent {
    static constexpr const char* Topic = "ConsumeInventoryItem";
    std::string Item;
    std::int32_t Quantity = 0;
};
NORVALE_JSON_RECORD(ConsumeInventoryItemEvent, Item, Quantity)

}  // namespace Norvale::Application

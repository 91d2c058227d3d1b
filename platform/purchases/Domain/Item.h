#pragma once
// One kind of game good and an amount, as the platform and the game name it. Lists of items are
// shared, never copied: a catalogue product, its registry record, the purchasable made from it
// and the result of buying it hold the same list object, and their equality compares lists by
// identity.

#include "core/json/JsonRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Platform::Purchases::Domain {

struct Item {
    std::string Id;
    std::int32_t Quantity = 0;

    Item() = default;
    Item(std::string id, std::int32_t quantity) : Id(std::move(id)), Quantity(quantity) {}
    bool operator==(const Item&) const = default;
};
NORVALE_JSON_RECORD(Item, Id, Quantity)

using ItemList = std::shared_ptr<const std::vector<Item>>;
using TagList = std::shared_ptr<const std::vector<std::string>>;

}  // namespace Norvale::Platform::Purchases::Domain

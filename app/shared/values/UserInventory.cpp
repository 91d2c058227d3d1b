/*
 * Answers amounts and equality for an inventory from its items_ dictionary.
 */
#include "app/shared/values/UserInventory.h"

#include <algorithm>

namespace Norvale::Application {

std::int64_t UserInventory::GetAmountFor(const std::string& item) const {
    std::int64_t amount = 0;
    if (items_->TryGetValue(item, amount)) return amount;
    // Reached only when the item has no entry: a stored "coin" amount of 0 stays 0 and does not
    // become DefaultCoins.
    return item == "coin" ? DefaultCoins : 0;
}

bool UserInventory::operator==(const UserInventory& other) const {
    // The counts must be compared first, since std::equal takes no end for the other range and
    // would run past a shorter one. Entries are paired in iteration order, so order counts too.
    return items_->Count() == other.items_->Count() &&
           std::equal(items_->begin(), items_->end(), other.items_->begin(),
                      [](const auto& left, const auto& right) {
                          return left.first == right.first && left.second == right.second;
                      });
}

}  // namespace Norvale::Application

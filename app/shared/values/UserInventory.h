#pragma once
// What the player owns, by item name ("coin", "right_answers"), in the order the items came.
//
//   UserInventory::Empty().GetAmountFor("coin")   // 100: a player without an entry has the default
//   UserInventory::Empty().GetAmountFor("Coin")   // 0: names are exact

#include "core/collections/OrderedDictionary.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Norvale::Application {

class UserInventory {
  public:
    using ItemMap = Collections::OrderedDictionary<std::string, std::int64_t>;

    static constexpr std::int64_t DefaultCoins = 100;

    // An empty inventory: the value an empty Maybe<UserInventory> holds.
    UserInventory() : UserInventory(ItemMap()) {}
    explicit UserInventory(ItemMap items)
        : items_(std::make_shared<const ItemMap>(std::move(items))) {}

    // An inventory with a new empty map.
    static UserInventory Empty() { return UserInventory(ItemMap()); }

    const ItemMap& Items() const { return *items_; }

    // The stored amount; without an entry, DefaultCoins for exactly "coin" and 0 for any other.
    std::int64_t GetAmountFor(const std::string& item) const;

    // The same (name, amount) pairs in the same order: the same entries added in another order
    // compare unequal.
    bool operator==(const UserInventory& other) const;

  private:
    // Shared: copies of an inventory are cheap, and nothing changes it once made.
    std::shared_ptr<const ItemMap> items_;
};

}  // namespace Norvale::Application

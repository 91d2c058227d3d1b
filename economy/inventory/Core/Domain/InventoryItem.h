#pragma once
// References to inventory items: an item id (never empty) and an amount of an item.
//
//   InventoryItemId booster("right_answers");
//   booster == std::string("right_answers");   // true: an id equals its text
//   InventoryItem(booster, 1);

#include "platform_if/runtime/Exceptions.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Norvale::Features::Inventory::Core::Domain {

class InventoryItemId {
  public:
    // An empty id throws System::ArgumentException ("id").
    explicit InventoryItemId(std::string id) : id_(std::move(id)) {
        if (id_.empty()) throw System::ArgumentException("An item id cannot be empty.", "id");
    }

    const std::string& Id() const { return id_; }
    const std::string& ToString() const { return id_; }

    bool operator==(const InventoryItemId&) const = default;
    bool operator==(const std::string& id) const { return id_ == id; }

  private:
    std::string id_;
};

class InventoryItem {
  public:
    InventoryItem(InventoryItemId itemId, std::int32_t quantity)
        : itemId_(std::move(itemId)), quantity_(quantity) {}

    const InventoryItemId& ItemId() const { return itemId_; }
    std::int32_t Quantity() const { return quantity_; }

    bool operator==(const InventoryItem&) const = default;

  private:
    InventoryItemId itemId_;
    std::int32_t quantity_;
};

}  // namespace Norvale::Features::Inventory::Core::Domain

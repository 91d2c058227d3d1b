#pragma once
// The player's device-local items (only "coin" is ever written), stored per user.

#include "economy/inventory/Core/Domain/InventoryItems.h"

namespace Norvale::Features::Inventory::Core::Services {

class LocalInventoryRepository {
  public:
    virtual ~LocalInventoryRepository() = default;
    // Empty when nothing is stored. A stored text that is not a JSON object of whole numbers
    // throws the JSON reader's error; it is never repaired.
    virtual Domain::InventoryItems Get() = 0;
    // Replaces what is stored.
    virtual void Set(const Domain::InventoryItems& items) = 0;
};

}  // namespace Norvale::Features::Inventory::Core::Services

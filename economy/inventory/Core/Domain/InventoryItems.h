#pragma once
// Item ids to amounts, in the order the items came: the local store's and the server's.

#include "app/shared/values/UserInventory.h"

namespace Norvale::Features::Inventory::Core::Domain {

using InventoryItems = Application::UserInventory::ItemMap;

}  // namespace Norvale::Features::Inventory::Core::Domain

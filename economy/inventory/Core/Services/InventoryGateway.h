#pragma once
// The server's inventory of the signed-in player (the right-answer boosters).

#include "app/shared/values/UserInventory.h"
#include "economy/inventory/Core/Domain/InventoryItems.h"
#include "platform_if/rx/Observable.h"

namespace Norvale::Features::Inventory::Core::Services {

class InventoryGateway {
  public:
    virtual ~InventoryGateway() = default;
    // One value per read, delivered on the main thread; a failed read is reported and ends the
    // stream without a value.
    virtual Reactive::Observable<Application::UserInventory> GetUserInventory() = 0;
    virtual Reactive::Observable<Domain::InventoryItems> Get() = 0;
};

}  // namespace Norvale::Features::Inventory::Core::Services

#pragma once
// The player's inventory as the inventory feature knows it.

#include "app/shared/values/UserInventory.h"
#include "core/maybe/Maybe.h"
#include "platform_if/rx/Observable.h"

namespace Norvale::Application {

class UserInventoryProvider {
  public:
    virtual ~UserInventoryProvider() = default;

    // The current inventory and every later refresh.
    virtual Reactive::Observable<UserInventory> GetUserInventory() = 0;
    // The inventory last obtained; Nothing before the first.
    virtual Functional::Maybe::Maybe<UserInventory> GetLastKnownUserInventory() const = 0;
};

}  // namespace Norvale::Application

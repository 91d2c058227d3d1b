/*
 * Gives the rest of the application its view of the inventory by forwarding both calls to the
 * inventory service. It keeps no copy and changes nothing on the way, so what is known and when it
 * changes are up to the service.
 */
#pragma once
// The inventory as screens and analytics see it, from the inventory service.

#include "app/di/Constructors.h"
#include "app/shared/values/UserInventoryProvider.h"
#include "economy/inventory/Core/Services/UserInventoryService.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Inventory::Core::Actions {

class GetInventory final : public Application::UserInventoryProvider {
  public:
    using Constructors = std::tuple<Application::Ctor<Services::UserInventoryService>>;
    explicit GetInventory(std::shared_ptr<Services::UserInventoryService> service)
        : service_(std::move(service)) {}

    Reactive::Observable<Application::UserInventory> GetUserInventory() override {
        return service_->GetUserInventory();
    }
    // The Maybe lets a caller ask without subscribing and obliges it to handle an inventory that
    // is not known yet.
    Functional::Maybe::Maybe<Application::UserInventory> GetLastKnownUserInventory()
        const override {
        return service_->GetLastKnownUserInventory();
    }

  private:
    std::shared_ptr<Services::UserInventoryService> service_;
};

}  // namespace Norvale::Features::Inventory::Core::Actions

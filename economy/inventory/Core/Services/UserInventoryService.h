#pragma once
// The player's inventory: the server's boosters merged with the local coins, cached after the
// first read, refreshed on request, and lowered by the race's "ConsumeInventoryItem" events.
//
//   service->GetUserInventory().Subscribe(show);   // the cache at once (else after the read),
//                                                  // then every refresh and consumption
//   service->Refresh();
//
// Main thread only. Lives for the whole process; its consumption subscription ends with it.

#include "app/di/Constructors.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/values/ConsumeInventoryItemEvent.h"
#include "app/shared/values/UserInventory.h"
#include "core/maybe/Maybe.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "economy/inventory/Core/Services/InventoryGateway.h"
#include "economy/inventory/Core/Services/LocalInventoryRepository.h"
#include "platform_if/rx/SerialDisposable.h"
#include "platform_if/rx/Subject.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Inventory::Core::Services {

class UserInventoryService final : public Actions::RefreshInventory {
  public:
    using Constructors = std::tuple<Application::Ctor<InventoryGateway, LocalInventoryRepository,
                                                      Application::ApplicationEventBus>>;
    UserInventoryService(std::shared_ptr<InventoryGateway> inventoryGateway,
                         std::shared_ptr<LocalInventoryRepository> localInventoryRepository,
                         std::shared_ptr<Application::ApplicationEventBus> eventBus);
    ~UserInventoryService() override;
    UserInventoryService(const UserInventoryService&) = delete;
    UserInventoryService& operator=(const UserInventoryService&) = delete;

    // The cache as one value when there is one, decided now; otherwise the server read merged
    // with the local items (server entries first), which becomes the cache when it arrives.
    Reactive::Observable<Application::UserInventory> GetCachedInventory();
    // GetCachedInventory, then every inventory pushed later; never completes.
    Reactive::Observable<Application::UserInventory> GetUserInventory();
    const Functional::Maybe::Maybe<Application::UserInventory>& GetLastKnownUserInventory() const {
        return cache_;
    }

    // A refresh asked while another is on its way replaces it: only the later read is pushed.
    void Refresh() override;

  private:
    void Consume(const Application::ConsumeInventoryItemEvent& event);

    std::shared_ptr<InventoryGateway> inventoryGateway_;
    std::shared_ptr<LocalInventoryRepository> localInventoryRepository_;
    Functional::Maybe::Maybe<Application::UserInventory> cache_;
    std::shared_ptr<Reactive::Subject<Application::UserInventory>> pushed_;
    Reactive::SerialDisposable refreshing_;
    Reactive::DisposablePtr consumption_;
};

}  // namespace Norvale::Features::Inventory::Core::Services

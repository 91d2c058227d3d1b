/*
 * Keeps one merged inventory in cache_ and sends its later versions to subscribers through
 * pushed_. A read joins the gateway's items with the local ones and fills the cache, Refresh
 * empties it and reads again, and Consume rebuilds it with a lower amount. Refresh and Consume
 * both fill cache_ before they push, so a subscriber that asks for the last known inventory inside
 * its callback gets the value it was handed.
 */
#include "economy/inventory/Core/Services/UserInventoryService.h"

#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/Rx.h"

#include <utility>

namespace Norvale::Features::Inventory::Core::Services {

using Application::UserInventory;

UserInventoryService::UserInventoryService(
    std::shared_ptr<InventoryGateway> inventoryGateway,
    std::shared_ptr<LocalInventoryRepository> localInventoryRepository,
    std::shared_ptr<Application::ApplicationEventBus> eventBus)
    : inventoryGateway_(std::move(inventoryGateway)),
      localInventoryRepository_(std::move(localInventoryRepository)),
      pushed_(std::make_shared<Reactive::Subject<UserInventory>>()) {
    consumption_ = eventBus->Get<Application::ConsumeInventoryItemEvent>().Subscribe(
        [this](const Application::ConsumeInventoryItemEvent& event) { Consume(event); },
        [](std::exception_ptr error) { Engine::ConsoleLog::Exception(error); });
}

UserInventoryService::~UserInventoryService() {
    // The callbacks of both subscriptions use a bare this, so they end before the members are
    // destroyed.
    consumption_->Dispose();
    refreshing_.Dispose();
}

Reactive::Observable<UserInventory> UserInventoryService::GetCachedInventory() {
    if (cache_.HasValue()) return Reactive::Return(cache_.Value());
    // The local items are read when the server answers, not when the stream is made, so coins
    // stored while the request is under way are counted.
    return inventoryGateway_->Get().Select([this](const Domain::InventoryItems& server) {
        Domain::InventoryItems merged;
        for (const auto& [item, amount] : server) merged.Add(item, amount);
        for (const auto& [item, amount] : localInventoryRepository_->Get())
            merged.Add(item, amount);
        UserInventory inventory(std::move(merged));
        cache_ = Functional::Maybe::ToMaybe(inventory);
        return inventory;
    });
}

Reactive::Observable<UserInventory> UserInventoryService::GetUserInventory() {
    return GetCachedInventory().Merge(pushed_->AsObservable());
}

void UserInventoryService::Refresh() {
    // Emptied first: GetCachedInventory would otherwise hand back the old value without a read.
    cache_ = Functional::Maybe::Nothing;
    // A read that fails after the server answered (an unreadable local store) is logged here:
    // the server's own failures are reported by the gateway.
    refreshing_.SetDisposable(GetCachedInventory().Subscribe(
        [pushed = pushed_](const UserInventory& inventory) { pushed->OnNext(inventory); },
        [](std::exception_ptr error) { Engine::ConsoleLog::Exception(error); }));
}

void UserInventoryService::Consume(const Application::ConsumeInventoryItemEvent& event) {
    // Nothing is cached before the first read: there is no amount to lower yet.
    if (!cache_.HasValue()) return;
    Domain::InventoryItems lowered;
    // Amounts have no floor: 3 less 5 is kept as -2.
    for (const auto& [item, amount] : cache_.Value().Items()) {
        lowered.Add(item, item == event.Item ? amount - event.Quantity : amount);
    }
    UserInventory inventory(std::move(lowered));
    cache_ = Functional::Maybe::ToMaybe(inventory);
    pushed_->OnNext(inventory);
}

}  // namespace Norvale::Features::Inventory::Core::Services

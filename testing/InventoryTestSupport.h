#pragma once
// Test doubles of the inventory's outside world: a server inventory that answers at once (or not
// at all) and counts its reads, and the coin balance as a number (or a failure).

#include "economy/inventory/Core/Actions/CoinActions.h"
#include "economy/inventory/Core/Domain/Currency.h"
#include "economy/inventory/Core/Services/InventoryGateway.h"
#include "platform_if/rx/Rx.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

namespace Norvale::Features::Inventory::Testing {

class ScriptedInventoryGateway final : public Core::Services::InventoryGateway {
  public:
    // Each read answers {"right_answers": Boosters} at once, or ends without a value when
    // Failing (as the reporting wrapper leaves a failed read), or never when Pending (a request
    // still on its way).
    std::int64_t Boosters = 3;
    bool Failing = false;
    bool Pending = false;
    int Reads = 0;

    Reactive::Observable<Application::UserInventory> GetUserInventory() override {
        return Get().Select([](const Core::Domain::InventoryItems& items) {
            return Application::UserInventory(items);
        });
    }
    Reactive::Observable<Core::Domain::InventoryItems> Get() override {
        return Reactive::Defer([this] {
            ++Reads;
            if (Failing) return Reactive::Empty<Core::Domain::InventoryItems>();
            if (Pending) return Reactive::Never<Core::Domain::InventoryItems>();
            Core::Domain::InventoryItems items;
            items.Add(Core::Domain::Currency::Booster, Boosters);
            return Reactive::Return(items);
        });
    }
};

class FakeConsultCoins final : public Core::Actions::ConsultCoins {
  public:
    std::int64_t Balance = 100;
    std::exception_ptr Failure;

    std::int64_t Execute() override {
        if (Failure) std::rethrow_exception(Failure);
        return Balance;
    }
};

}  // namespace Norvale::Features::Inventory::Testing

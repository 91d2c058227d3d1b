#pragma once
// The coin balance in the player's local inventory: 100 until the first deposit, no floor.
// A deposit stores the new balance, refreshes the inventory, logs the movement when it has a
// source and publishes "CoinsDepositedEvent", in that order.
//
// One instance serves as DepositCoins and ConsultCoins. Main thread only.

#include "app/di/Constructors.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "economy/inventory/Core/Services/LocalInventoryRepository.h"

#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Features::Inventory::Core::Actions {

class DepositLocalCoins final : public DepositCoins, public ConsultCoins {
  public:
    using Constructors =
        std::tuple<Application::Ctor<Services::LocalInventoryRepository, RefreshInventory,
                                     Application::ApplicationEventBus>>;
    DepositLocalCoins(std::shared_ptr<Services::LocalInventoryRepository> localInventoryRepository,
                      std::shared_ptr<RefreshInventory> refreshInventory,
                      std::shared_ptr<Application::ApplicationEventBus> eventBus);

    // A balance that would pass the 64-bit range throws System::ArgumentOutOfRangeException
    // ("amount") and changes nothing. The metrics service is resolved from the registry when the
    // movement is logged; analytics that fail are logged and the deposit goes on.
    void Execute(std::int64_t amount, const Functional::Maybe::Maybe<std::string>& source) override;
    std::int64_t Execute() override;

    // The "amount" of the coin movement's log: the absolute amount as a single-precision number,
    // in general format with at most seven significant digits ("30", "1E+07").
    static std::string LoggedAmount(std::int64_t amount);

  private:
    void LogMovement(std::int64_t amount, const std::string& source) const;

    std::shared_ptr<Services::LocalInventoryRepository> localInventoryRepository_;
    std::shared_ptr<RefreshInventory> refreshInventory_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
};

}  // namespace Norvale::Features::Inventory::Core::Actions

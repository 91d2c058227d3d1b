#pragma once
// Adds right-answer boosters to the player's server inventory, then has the inventory read again
// so that every inventory subscriber sees them; then the unit passes on. A failed request is
// reported with the error popup, refreshes nothing and ends without a value.

#include "app/di/Constructors.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "game/boosters/Core/Services/BoosterGateway.h"

#include <cstdint>
#include <memory>
#include <tuple>

namespace Norvale::Features::Boosters::Core::Actions {

class DepositBoosters {
  public:
    using Constructors = std::tuple<
        Application::Ctor<Services::BoosterGateway, Inventory::Core::Actions::RefreshInventory>>;
    DepositBoosters(std::shared_ptr<Services::BoosterGateway> boosterGateway,
                    std::shared_ptr<Inventory::Core::Actions::RefreshInventory> refreshInventory);
    virtual ~DepositBoosters() = default;

    virtual Reactive::Observable<Reactive::Unit> Execute(std::int32_t boosters);

  private:
    std::shared_ptr<Services::BoosterGateway> boosterGateway_;
    std::shared_ptr<Inventory::Core::Actions::RefreshInventory> refreshInventory_;
};

}  // namespace Norvale::Features::Boosters::Core::Actions

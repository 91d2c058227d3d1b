#pragma once
// The inventory feature at start-up: registers the local store, the server gateway, the inventory
// service (also as RefreshInventory), GetInventory (also as UserInventoryProvider), one
// DepositLocalCoins (as DepositCoins and ConsultCoins), CoinsRewardsService and ConsumeLocalCoins,
// then starts paying races. Needs the shared module's and the error handler's registrations.

#include "app/di/GameModule.h"

namespace Norvale::Features::Inventory {

class InventoryModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Inventory

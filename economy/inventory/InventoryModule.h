#pragma once
// The inventory feature at start-up: registers the local store, the server gateway, the inventory
// service (also as RefreshInventory), GetInventory (also as UserInventoryProvider), one
// DepositLocalCoins (as DepositCoins and ConsultCoins), CoinsRewardsService and ConsumeLocalCoins,
// then starts paying races. Needs the shared module's and the error handler's registrations.
//
// - Move coins only through `Core::Actions::DepositCoins` (`Execute(amount, source)`; Nothing logs
//   nothing), `ConsumeCoins` (`Execute(amount, source)`, `Core::Domain::NotEnoughCoinsException`
//   when short) and read them with `ConsultCoins`. A deposit stores, refreshes the inventory, logs
//   "ecn_coins_earned"/"ecn_coins_spent" and publishes `CoinsDepositedEvent`, in that order.
// - Show the inventory from `Application::UserInventoryProvider` (`GetInventory`): the cache at
//   once (else after the server read), then every refresh and "ConsumeInventoryItem";
//   `RefreshInventory` reads the server again. Race and season coins:
//   `Core::Services::CoinsRewardsService`.
// - The local items are the per-user key "LocalInventory" ({"coin":150}); an unreadable text fails
//   every read and is never rewritten. The server read is `Infrastructure::HttpInventoryGateway`
//   (reported with the error popup on any failure).
// - Test doubles: `testing/InventoryTestSupport.h`.
// - Test back-end: GET "/pl/<world>/api/users/<id>/inventory" answers {"right_answers": 3} to the
//   account's cookie; POST "/control/<world>/inventory/<id>" with {"right_answers": n} or {"body":
//   "<raw>"} sets the answer; the world's faults apply to "/users/<id>/inventory".

#include "app/di/GameModule.h"

namespace Norvale::Features::Inventory {

class InventoryModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Inventory

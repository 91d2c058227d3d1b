/*
 * Ties the booster deposit to a refresh of the inventory: Do starts the refresh as the deposit's
 * unit passes, before the subscriber sees it.
 */
#include "game/boosters/Core/Actions/DepositBoosters.h"

#include <utility>

namespace Norvale::Features::Boosters::Core::Actions {

DepositBoosters::DepositBoosters(
    std::shared_ptr<Services::BoosterGateway> boosterGateway,
    std::shared_ptr<Inventory::Core::Actions::RefreshInventory> refreshInventory)
    : boosterGateway_(std::move(boosterGateway)), refreshInventory_(std::move(refreshInventory)) {}

Reactive::Observable<Reactive::Unit> DepositBoosters::Execute(std::int32_t boosters) {
    // The refresh action is copied into the lambda, so it stays alive while the request is under
    // way.
    return boosterGateway_->DepositBoosters(boosters).Do(
        [refreshInventory = refreshInventory_](Reactive::Unit) { refreshInventory->Refresh(); });
}

}  // namespace Norvale::Features::Boosters::Core::Actions

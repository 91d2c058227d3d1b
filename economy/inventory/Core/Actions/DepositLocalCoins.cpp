/*
 * Changes and reads the coin balance kept among the player's local inventory items. A deposit
 * reads the items, computes the new total, stores it, and only then refreshes, logs and publishes,
 * so every listener finds the new balance in place. Reading and depositing share one rule for a
 * player without coins stored.
 */
#include "economy/inventory/Core/Actions/DepositLocalCoins.h"

#include "app/di/DependencyManager.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/metrics/MetricsFailures.h"
#include "app/shared/metrics/MetricsService.h"
#include "app/shared/values/UserInventory.h"
#include "economy/inventory/Core/Domain/Currency.h"
#include "platform_if/runtime/Exceptions.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace Norvale::Features::Inventory::Core::Actions {
namespace {

std::int64_t BalanceOf(const Domain::InventoryItems& items) {
    // The default stands when the items hold no coin entry, which is how a new player comes to
    // have 100.
    std::int64_t balance = Application::UserInventory::DefaultCoins;
    items.TryGetValue(Domain::Currency::Coin, balance);
    return balance;
}

}  // namespace

DepositLocalCoins::DepositLocalCoins(
    std::shared_ptr<Services::LocalInventoryRepository> localInventoryRepository,
    std::shared_ptr<RefreshInventory> refreshInventory,
    std::shared_ptr<Application::ApplicationEventBus> eventBus)
    : localInventoryRepository_(std::move(localInventoryRepository)),
      refreshInventory_(std::move(refreshInventory)),
      eventBus_(std::move(eventBus)) {}

void DepositLocalCoins::Execute(std::int64_t amount,
                                const Functional::Maybe::Maybe<std::string>& source) {
    // One read serves as the items and the balance: nothing else writes between them.
    auto items = localInventoryRepository_->Get();
    std::int64_t total = 0;
    // The sum is checked before anything is stored, in both directions: a large negative amount
    // can pass the lower bound as well.
    if (__builtin_add_overflow(BalanceOf(items), amount, &total)) {
        throw System::ArgumentOutOfRangeException(
            "The deposit would take the coin balance beyond its range.", "amount");
    }
    items.Set(Domain::Currency::Coin, total);
    // Must come before the refresh, which would otherwise run against the old balance.
    localInventoryRepository_->Set(items);
    refreshInventory_->Refresh();
    // Payments are logged too, since their amount is negative and not 0. The event below goes out
    // in either case.
    if (source.HasValue() && amount != 0) LogMovement(amount, source.Value());
    eventBus_->Publish(Application::CoinsDepositedEvent{amount, total});
}

std::int64_t DepositLocalCoins::Execute() {
    return BalanceOf(localInventoryRepository_->Get());
}

std::string DepositLocalCoins::LoggedAmount(std::int64_t amount) {
    // The conversion to float comes before the sign is removed, because the absolute value of the
    // smallest 64-bit integer does not fit the type.
    return fmt::format("{:.7G}", std::fabs(static_cast<float>(amount)));
}

void DepositLocalCoins::LogMovement(std::int64_t amount, const std::string& source) const {
    try {
        // Resolved inside the try block, so that a missing service is handled like one that fails.
        const auto metrics = Application::DependencyManager::Resolve<Metrics::MetricsService>();
        metrics->LogEvent(Analytics::EventCategories::Economy(),
                          amount > 0 ? "coins_earned" : "coins_spent",
                          Functional::Maybe::ToMaybe(Metrics::MetricsProperties{
                              {"amount", LoggedAmount(amount)}, {"source", source}}));
    } catch (...) {
        // The coins are stored already: a missing or failing analytics service must not keep
        // the deposit from being announced.
        Metrics::LogMetricsFailure("logging the coin movement", std::current_exception());
    }
}

}  // namespace Norvale::Features::Inventory::Core::Actions

#pragma once
// Every in-app purchase of the game goes through here: the revenue of a completed purchase is
// logged and the server inventory refreshed (so bought boosters show) before the caller hears of
// it. Coins are the caller's to pay.
//
//   purchase->Execute(product->BarCode).Subscribe([](const InAppPurchaseResult& result) { ... });

#include "app/di/Constructors.h"
#include "app/shared/metrics/MetricsService.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "economy/shop/Core/Services/PurchasingService.h"

#include <memory>
#include <string>

namespace Norvale::Features::Shop::Core::Actions {

class Purchase {
  public:
    using Constructors = std::tuple<
        Application::Ctor<Services::PurchasingService, Inventory::Core::Actions::RefreshInventory,
                          Metrics::MetricsService>>;
    Purchase(std::shared_ptr<Services::PurchasingService> purchasingService,
             std::shared_ptr<Inventory::Core::Actions::RefreshInventory> refreshInventory,
             std::shared_ptr<Metrics::MetricsService> metricsService);
    virtual ~Purchase() = default;

    // The purchase's result after its revenue event and the inventory refresh; a failure
    // unchanged, with neither.
    virtual Reactive::Observable<Platform::Purchases::Domain::InAppPurchaseResult> Execute(
        const std::string& barCode);

  protected:
    Purchase() = default;

  private:
    std::shared_ptr<Services::PurchasingService> purchasingService_;
    std::shared_ptr<Inventory::Core::Actions::RefreshInventory> refreshInventory_;
    std::shared_ptr<Metrics::MetricsService> metricsService_;
};

}  // namespace Norvale::Features::Shop::Core::Actions

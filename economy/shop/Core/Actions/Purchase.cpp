/*
 * Adds the bookkeeping of a purchase to the purchasing service's result stream and passes the
 * result itself on unchanged.
 */
#include "economy/shop/Core/Actions/Purchase.h"

#include <utility>

namespace Norvale::Features::Shop::Core::Actions {

using Platform::Purchases::Domain::InAppPurchaseResult;

Purchase::Purchase(std::shared_ptr<Services::PurchasingService> purchasingService,
                   std::shared_ptr<Inventory::Core::Actions::RefreshInventory> refreshInventory,
                   std::shared_ptr<Metrics::MetricsService> metricsService)
    : purchasingService_(std::move(purchasingService)),
      refreshInventory_(std::move(refreshInventory)),
      metricsService_(std::move(metricsService)) {}

Reactive::Observable<InAppPurchaseResult> Purchase::Execute(const std::string& barCode) {
    // Do acts as the result passes by, which puts both effects ahead of the subscriber's handler.
    // The lambda keeps its own shared pointers, so a purchase under way does not depend on this
    // action object staying alive.
    return purchasingService_->Purchase(barCode).Do(
        [metrics = metricsService_, refresh = refreshInventory_](const InAppPurchaseResult& result) {
            metrics->LogRevenueEvent(result.ProductId, static_cast<double>(result.Price));
            refresh->Refresh();
        });
}

}  // namespace Norvale::Features::Shop::Core::Actions

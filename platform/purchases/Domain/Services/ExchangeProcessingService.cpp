/*
 * Turns a trade record into a platform request and, when that yields, into the result the game
 * sees.
 */
#include "platform/purchases/Domain/Services/ExchangeProcessingService.h"

namespace Norvale::Platform::Purchases::Domain::Services {

Reactive::Observable<ExchangeResult> ExchangeProcessingService::Process(
    const std::string& userId, const ExchangeProductRecord& record) {
    // Copied into the callback, so the result needs neither the record nor this call's locals.
    const ExchangeOrder order(record);
    return shopService_->Exchange(userId, order.GetProductId(), order.GetPaymentMethod())
        .Select([order](const Reactive::Unit&) {
            return ExchangeResult{order.GetPaymentMethod(), order.GetProductId(), order.GetItems(),
                                  order.GetExchangeItems()};
        });
}

}  // namespace Norvale::Platform::Purchases::Domain::Services

#include "platform/purchases/Actions/Purchase.h"

namespace Norvale::Platform::Purchases::Actions {

Reactive::Observable<Domain::InAppPurchaseResult> Purchase::Execute(const std::string& userId,
                                                                    const std::string& barcode) {
    return registry_->GetIapProductRecord(barcode).SelectMany(
        [iapService = iapService_, userId](const Domain::Services::IAPProductRecordPtr& record) {
            const auto order = Domain::PurchaseOrder::From(*record);
            return iapService->Purchase(userId, order).Select([order](const Reactive::Unit&) {
                return Domain::InAppPurchaseResult::From(order);
            });
        });
}

}  // namespace Norvale::Platform::Purchases::Actions

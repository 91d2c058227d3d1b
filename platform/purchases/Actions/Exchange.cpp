#include "platform/purchases/Actions/Exchange.h"

namespace Norvale::Platform::Purchases::Actions {

Reactive::Observable<Domain::ExchangeResult> Exchange::Execute(const std::string& userId,
                                                               const std::string& barcode) {
    return registry_->GetExchangeProductRecord(barcode).SelectMany(
        [processing = processing_,
         userId](const Domain::Services::ExchangeProductRecordPtr& record) {
            return processing->Process(userId, *record);
        });
}

}  // namespace Norvale::Platform::Purchases::Actions

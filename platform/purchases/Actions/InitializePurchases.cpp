#include "platform/purchases/Actions/InitializePurchases.h"

namespace Norvale::Platform::Purchases::Actions {

Reactive::Observable<Reactive::Unit> InitializePurchases::Execute(const std::string& userId) {
    return shopService_->GetProducts().SelectMany(
        [registration = registration_, userId](const std::vector<Domain::Product>& products) {
            return registration->Execute(userId, products);
        });
}

}  // namespace Norvale::Platform::Purchases::Actions

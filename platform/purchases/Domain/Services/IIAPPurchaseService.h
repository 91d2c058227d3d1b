#pragma once
// The store purchase service: registers the catalogue's store products with the phone's store,
// runs a store purchase until the platform has validated it, and confirms a pending purchase.

#include "platform/purchases/Domain/InAppProductRegistration.h"
#include "platform/purchases/Domain/Orders.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <string>
#include <vector>

namespace Norvale::Platform::Purchases::Domain::Services {

class IIAPPurchaseService {
  public:
    virtual ~IIAPPurchaseService() = default;
    // One unit when the purchase is validated and confirmed.
    virtual Reactive::Observable<Reactive::Unit> Purchase(const std::string& userId,
                                                          const PurchaseOrder& order) = 0;
    // One unit when the store is ready.
    virtual Reactive::Observable<Reactive::Unit> RegisterProducts(
        const std::string& userId, std::vector<InAppProductRegistration> registrations) = 0;
    virtual void CompletePurchase(const std::string& storeProductId) = 0;
};

}  // namespace Norvale::Platform::Purchases::Domain::Services

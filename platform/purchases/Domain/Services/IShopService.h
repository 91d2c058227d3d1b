#pragma once
// The platform's shop service: the catalogue, a store purchase's validation and a trade. Each
// operation yields one value and completes, or fails.

#include "platform/purchases/Domain/InAppPurchasePayload.h"
#include "platform/purchases/Domain/Product.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Platform::Purchases::Domain::Services {

class IShopService {
  public:
    virtual ~IShopService() = default;
    virtual Reactive::Observable<std::vector<Product>> GetProducts() = 0;
    virtual Reactive::Observable<Reactive::Unit> Exchange(const std::string& userId,
                                                          const std::string& productId,
                                                          const std::string& paymentMethodId) = 0;
    virtual Reactive::Observable<Reactive::Unit> Purchase(
        const std::string& userId, std::shared_ptr<const InAppPurchasePayload> payload) = 0;
};

}  // namespace Norvale::Platform::Purchases::Domain::Services

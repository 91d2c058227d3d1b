#pragma once
// The store's price of a store product.

#include "platform/purchases/Domain/LocalizedPrice.h"
#include "platform_if/rx/Observable.h"

#include <string>

namespace Norvale::Platform::Purchases::Domain::Services {

class IPriceLocalizationService {
  public:
    virtual ~IPriceLocalizationService() = default;
    virtual Reactive::Observable<LocalizedPrice> Localize(const std::string& storeProductId) = 0;
};

}  // namespace Norvale::Platform::Purchases::Domain::Services

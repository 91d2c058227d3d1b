#pragma once
// Turns a fresh catalogue into registry contents, in three steps each started once the one
// before has yielded: the store products are registered with the store, the store-product records
// (each product's first store payment method, with the store's price) replace the registry's,
// then the trade records (one per trade method) replace the registry's. When step 1 or 2 fails
// the registry is left as it was.

#include "platform/purchases/Domain/Product.h"
#include "platform/purchases/Domain/Services/IIAPPurchaseService.h"
#include "platform/purchases/Domain/Services/IPriceLocalizationService.h"
#include "platform/purchases/Domain/Services/IShopRegistryService.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Platform::Purchases::Domain::Services {

class ProductRegistrationService {
  public:
    ProductRegistrationService(std::shared_ptr<IIAPPurchaseService> iapService,
                               std::shared_ptr<IShopRegistryService> shopRegistryService,
                               std::shared_ptr<IPriceLocalizationService> priceLocalizationService);
    virtual ~ProductRegistrationService() = default;

    virtual Reactive::Observable<Reactive::Unit> Execute(const std::string& userId,
                                                         std::vector<Product> products);

  private:
    std::shared_ptr<IIAPPurchaseService> iapService_;
    std::shared_ptr<IShopRegistryService> registry_;
    std::shared_ptr<IPriceLocalizationService> prices_;
};

}  // namespace Norvale::Platform::Purchases::Domain::Services

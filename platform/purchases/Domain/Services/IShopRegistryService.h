#pragma once
// The catalogue registry: the records of the current catalogue under their barcodes, and the
// purchasables made from them. Streams do their work on the subscribing thread, at subscription.

#include "core/maybe/Maybe.h"
#include "platform/purchases/Domain/ProductRecords.h"
#include "platform/purchases/Domain/Purchasables.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Platform::Purchases::Domain::Services {

using IAPProductRecordPtr = std::shared_ptr<const IAPProductRecord>;
using ExchangeProductRecordPtr = std::shared_ptr<const ExchangeProductRecord>;

class IShopRegistryService {
  public:
    virtual ~IShopRegistryService() = default;
    // Each replaces every record and barcode of its kind.
    virtual Reactive::Observable<Reactive::Unit> RegisterIapProducts(
        std::vector<IAPProductRecordPtr> records) = 0;
    virtual Reactive::Observable<Reactive::Unit> RegisterExchangeProducts(
        std::vector<ExchangeProductRecordPtr> records) = 0;
    // Exchange products first, then store products, each in insertion order.
    virtual Reactive::Observable<std::vector<PurchasablePtr>> GetPurchasables() = 0;
    // Fail with ProductNotFoundException for a barcode the map of that kind does not hold.
    virtual Reactive::Observable<ExchangeProductRecordPtr> GetExchangeProductRecord(
        const std::string& barcode) = 0;
    virtual Reactive::Observable<IAPProductRecordPtr> GetIapProductRecord(
        const std::string& barcode) = 0;
    virtual Reactive::Observable<std::vector<ExchangeProductPtr>> GetExchangeProducts() = 0;
    virtual Reactive::Observable<std::vector<IAPProductPtr>> GetIapProducts() = 0;
    // The first store-product record of that store product id.
    virtual Functional::Maybe::Maybe<IAPProductRecordPtr> GetProductByStoreId(
        const std::string& storeProductId) = 0;
};

}  // namespace Norvale::Platform::Purchases::Domain::Services

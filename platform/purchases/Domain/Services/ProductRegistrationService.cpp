/*
 * Chains store registration, price lookups and the two registry replacements into one stream, with
 * helpers that flatten products into store ids and trade records. Each SelectMany callback runs
 * only when the step before it yields, so an error skips the remaining steps. The callbacks hold
 * shared pointers rather than the service itself, so a running stream does not depend on the
 * service's lifetime.
 */
#include "platform/purchases/Domain/Services/ProductRegistrationService.h"

#include "platform_if/rx/Sources.h"

#include <utility>

namespace Norvale::Platform::Purchases::Domain::Services {

using PaymentMethods::IAPPaymentMethod;
using Reactive::Observable;
using Reactive::Unit;

namespace {

// One entry for each store method, not only the first; a store id used by two products appears
// twice here.
std::vector<InAppProductRegistration> StoreRegistrations(const std::vector<Product>& products) {
    std::vector<InAppProductRegistration> registrations;
    for (const auto& product : products) {
        for (auto& id : product.GetStoreProductIds())
            registrations.push_back(InAppProductRegistration::AsConsumableProduct(std::move(id)));
    }
    return registrations;
}

// Null when the product has no store method, which Execute takes as a reason to skip it.
std::shared_ptr<const IAPPaymentMethod> FirstStoreMethod(const Product& product) {
    if (!product.PaymentMethods) return nullptr;
    for (const auto& method : *product.PaymentMethods) {
        if (auto store = std::dynamic_pointer_cast<const IAPPaymentMethod>(method)) return store;
    }
    return nullptr;
}

// A product with two trade methods gives two records that share its item list, and one with none
// gives no record.
std::vector<ExchangeProductRecordPtr> ExchangeRecords(const std::vector<Product>& products) {
    std::vector<ExchangeProductRecordPtr> records;
    for (const auto& product : products) {
        for (auto& method : product.GetExchangePaymentMethods()) {
            records.push_back(std::make_shared<const ExchangeProductRecord>(
                ProductDefinition(product), std::move(method)));
        }
    }
    return records;
}

}  // namespace

ProductRegistrationService::ProductRegistrationService(
    std::shared_ptr<IIAPPurchaseService> iapService,
    std::shared_ptr<IShopRegistryService> shopRegistryService,
    std::shared_ptr<IPriceLocalizationService> priceLocalizationService)
    : iapService_(std::move(iapService)),
      registry_(std::move(shopRegistryService)),
      prices_(std::move(priceLocalizationService)) {}

Observable<Unit> ProductRegistrationService::Execute(const std::string& userId,
                                                     std::vector<Product> products) {
    // Shared because the callbacks may read the products after this function has returned.
    auto catalogue = std::make_shared<const std::vector<Product>>(std::move(products));
    auto registry = registry_;
    auto prices = prices_;
    return iapService_->RegisterProducts(userId, StoreRegistrations(*catalogue))
        .SelectMany([catalogue, prices](const Unit&) {
            // One price lookup after the other, in catalogue order.
            auto records = Reactive::Return(std::vector<IAPProductRecordPtr>());
            // Only builds the chain: each pass wraps the previous stream, so for products A and B
            // the lookup of B starts once A's record is in the list.
            for (const auto& product : *catalogue) {
                auto method = FirstStoreMethod(product);
                if (!method) continue;
                records = records.SelectMany(
                    [prices, product, method](const std::vector<IAPProductRecordPtr>& done) {
                        return prices->Localize(method->GetStoreProductId())
                            .Select([done, product, method](const LocalizedPrice& price) {
                                auto more = done;
                                more.push_back(std::make_shared<const IAPProductRecord>(
                                    ProductDefinition(product), method, price));
                                return more;
                            });
                    });
            }
            // With no store methods this yields an empty list, which still clears the old store
            // records.
            return records;
        })
        .SelectMany([registry](const std::vector<IAPProductRecordPtr>& records) {
            return registry->RegisterIapProducts(records);
        })
        .SelectMany([registry, catalogue](const Unit&) {
            return registry->RegisterExchangeProducts(ExchangeRecords(*catalogue));
        });
}

}  // namespace Norvale::Platform::Purchases::Domain::Services

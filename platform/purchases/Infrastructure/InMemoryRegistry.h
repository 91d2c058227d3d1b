#pragma once
// The catalogue registry in memory: two maps from barcode to record, one per kind, each kept in
// insertion order. A registration gives every record a new barcode, a random GUID in its
// lower-case 8-4-4-4-12 text form. It takes no lock: the catalogue is registered and read on one
// thread at a time (the main thread in this program). Made with std::make_shared.

#include "platform/purchases/Domain/Services/IShopRegistryService.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Platform::Purchases::Infrastructure {

class InMemoryRegistry final : public Domain::Services::IShopRegistryService,
                               public std::enable_shared_from_this<InMemoryRegistry> {
  public:
    InMemoryRegistry() = default;

    Reactive::Observable<Reactive::Unit> RegisterIapProducts(
        std::vector<Domain::Services::IAPProductRecordPtr> records) override;
    Reactive::Observable<Reactive::Unit> RegisterExchangeProducts(
        std::vector<Domain::Services::ExchangeProductRecordPtr> records) override;
    Reactive::Observable<std::vector<Domain::PurchasablePtr>> GetPurchasables() override;
    Reactive::Observable<Domain::Services::ExchangeProductRecordPtr> GetExchangeProductRecord(
        const std::string& barcode) override;
    Reactive::Observable<Domain::Services::IAPProductRecordPtr> GetIapProductRecord(
        const std::string& barcode) override;
    Reactive::Observable<std::vector<Domain::ExchangeProductPtr>> GetExchangeProducts() override;
    Reactive::Observable<std::vector<Domain::IAPProductPtr>> GetIapProducts() override;
    Functional::Maybe::Maybe<Domain::Services::IAPProductRecordPtr> GetProductByStoreId(
        const std::string& storeProductId) override;

  private:
    template <class Record>
    using Entries = std::vector<std::pair<std::string, Record>>;

    std::vector<Domain::IAPProductPtr> IapProducts() const;
    std::vector<Domain::ExchangeProductPtr> ExchangeProducts() const;

    // Few entries (a shop's catalogue), so a lookup walks the list.
    Entries<Domain::Services::IAPProductRecordPtr> iapRecords_;
    Entries<Domain::Services::ExchangeProductRecordPtr> exchangeRecords_;
};

}  // namespace Norvale::Platform::Purchases::Infrastructure

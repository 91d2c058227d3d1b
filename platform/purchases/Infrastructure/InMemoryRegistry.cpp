/*
 * Keeps catalogue records under fresh barcodes and builds product objects from them on request. A
 * registration replaces the whole list of its kind and leaves the other kind alone. Readers then
 * list products, whose BarCode is the key for fetching the record again; barcodes from an earlier
 * registration of that kind are no longer found. The lambdas hold a shared pointer that keeps the
 * registry alive, so a std::shared_ptr must own it before the methods that return observables are
 * called.
 */
#include "platform/purchases/Infrastructure/InMemoryRegistry.h"

#include "core/rx/CreateObservable.h"
#include "platform/purchases/Domain/Errors.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace Norvale::Platform::Purchases::Infrastructure {

using Domain::Services::ExchangeProductRecordPtr;
using Domain::Services::IAPProductRecordPtr;
using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using VantaReactiveX::CreateObservable::FromFunction;

namespace {

std::string NewBarcode() {
    return boost::uuids::to_string(boost::uuids::random_generator()());
}

// Takes the list by value so that it can move the records out while the caller's list stays whole.
// Duplicates are not merged: a record given twice gets two barcodes.
template <class Record>
std::vector<std::pair<std::string, Record>> WithBarcodes(std::vector<Record> records) {
    std::vector<std::pair<std::string, Record>> entries;
    entries.reserve(records.size());
    for (auto& record : records) entries.emplace_back(NewBarcode(), std::move(record));
    return entries;
}

// An empty barcode skips the walk and ends in the same exception as an unknown one. The record is
// returned by value, so the result does not refer into a list that a later registration replaces.
template <class Record>
Record Lookup(const std::vector<std::pair<std::string, Record>>& entries,
              const std::string& barcode) {
    if (!barcode.empty()) {
        for (const auto& [key, record] : entries) {
            if (key == barcode) return record;
        }
    }
    throw Domain::Errors::ProductNotFoundException();
}

// Fills the fields both product kinds share; as a template it needs only members of these names,
// not a common record base.
template <class Product, class Record>
void Describe(Product& product, const std::string& barcode, const Record& record) {
    product.BarCode = barcode;
    product.Id = record.GetProductId();
    product.Title = record.GetProductTitle();
    product.Description = record.GetProductDescription();
    product.Tags = record.GetTags();
    product.Items = record.GetItems();
}

}  // namespace

Reactive::Observable<Reactive::Unit> InMemoryRegistry::RegisterIapProducts(
    std::vector<IAPProductRecordPtr> records) {
    // The lambda is not mutable, so its records are const and WithBarcodes gets a copy. Running it
    // a second time registers the same records again under new barcodes.
    return FromFunction([self = shared_from_this(), records = std::move(records)] {
        self->iapRecords_ = WithBarcodes(records);
        return Reactive::Unit{};
    });
}

Reactive::Observable<Reactive::Unit> InMemoryRegistry::RegisterExchangeProducts(
    std::vector<ExchangeProductRecordPtr> records) {
    return FromFunction([self = shared_from_this(), records = std::move(records)] {
        self->exchangeRecords_ = WithBarcodes(records);
        return Reactive::Unit{};
    });
}

std::vector<Domain::IAPProductPtr> InMemoryRegistry::IapProducts() const {
    std::vector<Domain::IAPProductPtr> products;
    products.reserve(iapRecords_.size());
    for (const auto& [barcode, record] : iapRecords_) {
        auto product = std::make_shared<Domain::IAPProduct>();
        Describe(*product, barcode, *record);
        product->StoreProductId = record->GetStoreProductId();
        product->Price = record->GetPrice();
        product->PriceLocalized = record->GetLocalizedPrice();
        products.push_back(std::move(product));
    }
    return products;
}

std::vector<Domain::ExchangeProductPtr> InMemoryRegistry::ExchangeProducts() const {
    std::vector<Domain::ExchangeProductPtr> products;
    products.reserve(exchangeRecords_.size());
    for (const auto& [barcode, record] : exchangeRecords_) {
        auto product = std::make_shared<Domain::ExchangeProduct>();
        Describe(*product, barcode, *record);
        product->ExchangeItems = record->GetExchangeItems();
        products.push_back(std::move(product));
    }
    return products;
}

Reactive::Observable<std::vector<Domain::PurchasablePtr>> InMemoryRegistry::GetPurchasables() {
    return FromFunction([self = shared_from_this()] {
        std::vector<Domain::PurchasablePtr> purchasables;
        // Exchange products come before store products, each group in registration order. The
        // pointers can be moved out because the list is a temporary made for this loop.
        for (auto& product : self->ExchangeProducts()) purchasables.push_back(std::move(product));
        for (auto& product : self->IapProducts()) purchasables.push_back(std::move(product));
        return purchasables;
    });
}

Reactive::Observable<ExchangeProductRecordPtr> InMemoryRegistry::GetExchangeProductRecord(
    const std::string& barcode) {
    return FromFunction(
        [self = shared_from_this(), barcode] { return Lookup(self->exchangeRecords_, barcode); });
}

Reactive::Observable<IAPProductRecordPtr> InMemoryRegistry::GetIapProductRecord(
    const std::string& barcode) {
    return FromFunction(
        [self = shared_from_this(), barcode] { return Lookup(self->iapRecords_, barcode); });
}

Reactive::Observable<std::vector<Domain::ExchangeProductPtr>>
InMemoryRegistry::GetExchangeProducts() {
    return FromFunction([self = shared_from_this()] { return self->ExchangeProducts(); });
}

Reactive::Observable<std::vector<Domain::IAPProductPtr>> InMemoryRegistry::GetIapProducts() {
    return FromFunction([self = shared_from_this()] { return self->IapProducts(); });
}

// Matches the store's id, not the barcode, and reads the list during the call itself instead of
// returning an observable. If two records share a store id, the one registered first is returned.
Maybe<IAPProductRecordPtr> InMemoryRegistry::GetProductByStoreId(
    const std::string& storeProductId) {
    for (const auto& [barcode, record] : iapRecords_) {
        if (record->GetStoreProductId() == storeProductId)
            return Functional::Maybe::ToMaybe(record);
    }
    return Nothing;
}

}  // namespace Norvale::Platform::Purchases::Infrastructure

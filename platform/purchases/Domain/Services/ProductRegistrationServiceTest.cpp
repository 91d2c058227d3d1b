/*
 * Runs registration end to end against a scripted store and an in-memory registry, then checks
 * what the registry lists and finds. Small builders make the catalogue, the fixture registers it
 * and drives frames until the stream ends, and the tests read back purchasables, barcodes and
 * store calls. They cover listing order, barcode lifetime, shared store ids, trade-only catalogues
 * and store failures, after which the registry must be unchanged.
 */
#include "host/loop/ScopedFrameLoop.h"
#include "platform/purchases/Domain/Errors.h"
#include "platform/purchases/Domain/Services/ProductRegistrationService.h"
#include "platform/purchases/Infrastructure/InMemoryRegistry.h"
#include "platform/purchases/Infrastructure/PlatformInAPPurchaseService.h"
#include "testing/PurchasesTestSupport.h"

#include <gtest/gtest.h>

#include <regex>

namespace Norvale::Platform::Purchases::Domain::Services {
namespace {

using Infrastructure::InMemoryRegistry;
using Infrastructure::PlatformInAPPurchaseService;
using PaymentMethods::ExchangePaymentMethod;
using PaymentMethods::IAPPaymentMethod;
using PaymentMethods::PaymentMethodPtr;
using Testing::Is;
using Testing::MessageOf;

// Each call makes a new list object, and list equality is by identity, so two calls with the same
// items give unequal lists.
ItemList Items(std::vector<Item> items) {
    return std::make_shared<const std::vector<Item>>(std::move(items));
}

// Title, description and the one granted item all derive from the id: "pack" gives "pack title"
// and one "pack".
Product ProductOf(std::string id, std::vector<PaymentMethodPtr> methods) {
    Product product;
    product.Id = id;
    product.Title = id + " title";
    product.Description = id + " description";
    product.Tags = std::make_shared<const std::vector<std::string>>();
    product.Items = Items({{id, 1}});
    product.PaymentMethods =
        std::make_shared<const std::vector<PaymentMethodPtr>>(std::move(methods));
    return product;
}

PaymentMethodPtr Store(std::string id, std::string storeProductId, float price = 0.99f) {
    return std::make_shared<IAPPaymentMethod>(std::move(id), std::move(storeProductId), price);
}

PaymentMethodPtr Trade(std::string id, std::vector<Item> items) {
    return std::make_shared<ExchangePaymentMethod>(std::move(id), Items(std::move(items)));
}

// The registration over the scripted store, as the facade wires it, on a virtual-clock loop.
class ProductRegistrationTest : public testing::Test {
  protected:
    ProductRegistrationTest() {
        purchases_.Store().AddProduct(
            {.Id = "coins_100", .LocalizedPrice = "0,99 €", .IsoCurrency = "EUR"});
        purchases_.Store().AddProduct(
            {.Id = "coins_500", .LocalizedPrice = "4,99 €", .IsoCurrency = "EUR"});
    }

    // Gives the stream at most 20 frames of 16 ms, 320 ms of loop time, and stops early once it
    // has ended. A stream that never ends fails the test without hanging it, and the record is
    // still returned so that callers can inspect values or the error.
    template <class T>
    std::shared_ptr<Testing::StreamRecord<T>> Run(const Reactive::Observable<T>& stream) {
        auto record = Testing::Record(stream);
        for (int frame = 0; frame < 20 && !record->Ended(); ++frame)
            loop_->RunFrames(1, std::chrono::milliseconds(16));
        EXPECT_TRUE(record->Ended());
        return record;
    }

    std::shared_ptr<Testing::StreamRecord<Reactive::Unit>> Register(std::vector<Product> products) {
        return Run(registration_.Execute("42", std::move(products)));
    }

    // The registry yields one list, so the first value is the whole listing.
    std::vector<PurchasablePtr> Purchasables() {
        return Run(registry_->GetPurchasables())->Values().at(0);
    }

    // Members are built in this order and destroyed in reverse: the loop and the scripted store
    // outlive the services, and registry_ must come before store_, which takes it.
    Host::ScopedFrameLoop loop_;
    Testing::PurchasesScope purchases_;
    std::shared_ptr<InMemoryRegistry> registry_ = std::make_shared<InMemoryRegistry>();
    std::shared_ptr<PlatformInAPPurchaseService> store_ =
        std::make_shared<PlatformInAPPurchaseService>(nullptr, registry_);
    // store_ is passed twice, as the purchase service and as the price lookup.
    ProductRegistrationService registration_{store_, registry_, store_};
};

// One product with two trades and two store methods lists three entries: t1, t2, then s1. The
// second store method reaches the store but gets no record.
TEST_F(ProductRegistrationTest, ListsTradesFirstThenEachProductsFirstStoreMethod) {
    const auto record =
        Register({ProductOf("pack", {Trade("t1", {{"coin", 10}}), Store("s1", "coins_100"),
                                     Trade("t2", {{"gem", 1}}), Store("s2", "coins_500")})});
    ASSERT_TRUE(record->Completed()) << MessageOf(record->Error());
    // Both store ids go to the store, once each, as consumables.
    EXPECT_EQ(purchases_.Store().Calls().at(0), "Initialize coins_100 coins_500");

    const auto listed = Purchasables();
    ASSERT_EQ(listed.size(), 3u);
    const auto first = std::dynamic_pointer_cast<const ExchangeProduct>(listed[0]);
    const auto second = std::dynamic_pointer_cast<const ExchangeProduct>(listed[1]);
    const auto store = std::dynamic_pointer_cast<const IAPProduct>(listed[2]);
    ASSERT_TRUE(first && second && store);
    EXPECT_EQ(first->Id, "pack");
    EXPECT_EQ(second->Id, "pack");
    EXPECT_NE(first->BarCode, second->BarCode);
    EXPECT_EQ(first->ExchangeItems->at(0), (Item{"coin", 10}));
    EXPECT_EQ(second->ExchangeItems->at(0), (Item{"gem", 1}));
    EXPECT_EQ(store->StoreProductId, "coins_100");
    EXPECT_EQ(store->PriceLocalized, "0,99 €");
    EXPECT_FLOAT_EQ(store->Price, 0.99f);
    EXPECT_EQ(store->Title, "pack title");
    // One list object from the catalogue to every purchasable.
    EXPECT_EQ(store->Items, first->Items);

    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    for (const auto& purchasable : listed)
        EXPECT_TRUE(std::regex_match(purchasable->BarCode, guid));
}

TEST_F(ProductRegistrationTest, ABarcodeIsFoundOnlyInItsOwnKindAndOnlyUntilTheNextRegistration) {
    ASSERT_TRUE(Register({ProductOf("coins", {Store("s1", "coins_100")}),
                          ProductOf("booster", {Trade("t1", {{"coin", 10}})})})
                    ->Completed());
    const auto before = Purchasables();
    // The catalogue names coins first, but trades are listed first, so index 0 is booster.
    const auto tradeCode = before.at(0)->BarCode;
    const auto storeCode = before.at(1)->BarCode;
    EXPECT_EQ(Run(registry_->GetIapProductRecord(storeCode))->Values().at(0)->GetStoreProductId(),
              "coins_100");
    EXPECT_EQ(Run(registry_->GetExchangeProductRecord(tradeCode))->Values().at(0)->GetProductId(),
              "booster");

    // A code from the trade map must miss in the store map, and the other way round below.
    for (const auto& code : {tradeCode, std::string()}) {
        EXPECT_TRUE(Is<Errors::ProductNotFoundException>(
            Run(registry_->GetIapProductRecord(code))->Error()));
    }
    EXPECT_TRUE(Is<Errors::ProductNotFoundException>(
        Run(registry_->GetExchangeProductRecord(storeCode))->Error()));

    // The same catalogue again: the old codes must fail, so barcodes are made anew and not derived
    // from the product.
    ASSERT_TRUE(Register({ProductOf("coins", {Store("s1", "coins_100")}),
                          ProductOf("booster", {Trade("t1", {{"coin", 10}})})})
                    ->Completed());
    EXPECT_TRUE(Is<Errors::ProductNotFoundException>(
        Run(registry_->GetIapProductRecord(storeCode))->Error()));
    EXPECT_TRUE(Is<Errors::ProductNotFoundException>(
        Run(registry_->GetExchangeProductRecord(tradeCode))->Error()));
    // Two and not four: the second registration replaced the first.
    EXPECT_EQ(Purchasables().size(), 2u);
}

// Both products sell through coins_100; the lookup gives the one registered first, and an unknown
// id gives Nothing instead of an error.
TEST_F(ProductRegistrationTest, TheFirstRecordOfAStoreIdIsFoundByIt) {
    ASSERT_TRUE(Register({ProductOf("first", {Store("s1", "coins_100")}),
                          ProductOf("second", {Store("s2", "coins_100")})})
                    ->Completed());
    EXPECT_EQ(registry_->GetProductByStoreId("coins_100").Value()->GetProductId(), "first");
    EXPECT_TRUE(registry_->GetProductByStoreId("coins_999").IsNothing());
}

// With no store ids to register, the store sees no call and its slot stays empty, while the trade
// is still listed.
TEST_F(ProductRegistrationTest, TradesAloneNeverReachTheStore) {
    ASSERT_TRUE(Register({ProductOf("booster", {Trade("t1", {{"coin", 10}})})})->Completed());
    EXPECT_TRUE(purchases_.Store().Calls().empty());
    EXPECT_FALSE(PlatformInAPPurchaseService::StoreSlot().Current());
    EXPECT_EQ(Purchasables().size(), 1u);
}

// Both registry replacements come after the store steps, so a failure there also keeps the valid
// trade "other" out.
TEST_F(ProductRegistrationTest, AFailedStoreStepLeavesTheRegistryAsItWas) {
    ASSERT_TRUE(Register({ProductOf("coins", {Store("s1", "coins_100")}),
                          ProductOf("booster", {Trade("t1", {{"coin", 10}})})})
                    ->Completed());
    const auto before = Purchasables();

    // The store does not sell this one, so its price cannot be looked up.
    const auto unknown = Register({ProductOf("gems", {Store("s9", "gems_10")}),
                                   ProductOf("other", {Trade("t9", {{"coin", 1}})})});
    EXPECT_TRUE(Is<Errors::IAPProductIdNotRegisteredException>(unknown->Error()));
    EXPECT_EQ(MessageOf(unknown->Error()), "Store product id gems_10 is not registered ");
    const auto after = Purchasables();
    ASSERT_EQ(after.size(), before.size());
    // Equality compares item lists by identity, so this holds only if the old lists are still
    // there; for the trade it also compares the barcode.
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_TRUE(*after[i] == *before[i]);
}

// Here the store fails at initialization, before any price lookup, so not even the trade is
// registered.
TEST(ProductRegistrationFailureTest, AStoreThatCannotStartFailsRegistrationAndChangesNothing) {
    Host::ScopedFrameLoop loop;
    Testing::PurchasesScope purchases;
    purchases.Store().SetInitializationFailure(
        Engine::Purchasing::InitializationFailureReason::AppNotKnown);
    auto registry = std::make_shared<InMemoryRegistry>();
    auto store = std::make_shared<PlatformInAPPurchaseService>(nullptr, registry);
    ProductRegistrationService registration(store, registry, store);
    const auto record = Testing::Record(
        registration.Execute("42", {ProductOf("coins", {Store("s1", "coins_100")}),
                                    ProductOf("booster", {Trade("t1", {{"coin", 10}})})}));
    // Five frames of 16 ms, 80 ms of loop time, let the failure arrive.
    loop->RunFrames(5, std::chrono::milliseconds(16));
    EXPECT_EQ(MessageOf(record->Error()),
              "Vanta Purchasing Module Initialization Failed:AppNotKnown");
    // Read without running a frame: the registry does its work at subscription.
    EXPECT_TRUE(Testing::Record(registry->GetPurchasables())->Values().at(0).empty());
}

}  // namespace
}  // namespace Norvale::Platform::Purchases::Domain::Services

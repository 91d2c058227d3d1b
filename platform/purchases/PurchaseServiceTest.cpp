/*
 * Runs the whole purchases library through its facade: catalogue read, store registration,
 * listing, buying and trading, over a test back-end and a scripted phone store. The fixture
 * scripts a catalogue of one store product and one trade product; a test obtains the service,
 * usually initialises it, and then uses the listed barcodes to buy or trade. Barcodes tie the
 * steps together, so the tests also check when they stop working and when they survive.
 */
#include "platform/purchases/Domain/Errors.h"
#include "platform/purchases/PlatformServicesExtensions.h"
#include "testing/NetworkTestHost.h"
#include "testing/PurchasesTestSupport.h"
#include "testing/ScriptedRoute.h"

#include <gtest/gtest.h>

namespace Norvale::Platform::Purchases {
namespace {

using Testing::Is;
using Testing::MessageOf;
using Testing::RunToEnd;

// The store product comes first here, while listings put trades first. Its storeProductId,
// coins_100, has to match the Id added to the scripted store in the fixture's constructor.
constexpr const char* Catalogue = R"([
  {"id": "coins", "name": "Coins", "description": "", "tags": [],
   "items": [{"id": "coin", "quantity": 100}],
   "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "s1", "storeProductId": "coins_100",
                       "price": 0.99}]},
  {"id": "booster", "name": "Booster", "description": "", "tags": [],
   "items": [{"id": "right_answer", "quantity": 1}],
   "paymentMethods": [{"type": "TRADE", "id": "t1", "items": [{"id": "coin", "quantity": 50}]}]}])";

// The facade over the test back-end's shop in a world of the test's own: the catalogue route,
// then the purchase and trade routes of the same world.
class PurchaseServiceTest : public testing::Test {
  protected:
    PurchaseServiceTest() {
        products_.Answer(200, Catalogue);
        purchases_.Store().AddProduct(
            {.Id = "coins_100", .LocalizedPrice = "0,99 €", .IsoCurrency = "EUR"});
    }

    std::string ApiUrl() const { return host_.Backend().Url("/pf/" + products_.World()); }

    std::vector<Domain::PurchasablePtr> Listed(PurchaseService& service) {
        return RunToEnd(host_, service.GetProducts()->Execute())->Values().at(0);
    }

    // ASSERT_TRUE returns from this helper alone, so a failed initialisation is recorded but the
    // calling test goes on.
    void Initialize(PurchaseService& service) {
        const auto record = RunToEnd(host_, service.InitializePurchases()->Execute("42"));
        ASSERT_TRUE(record->Completed()) << MessageOf(record->Error());
    }

    // Declared first because the route is built over the host, and members are built in
    // declaration order and destroyed in reverse.
    Testing::NetworkTestHost host_;
    Testing::PurchasesScope purchases_;
    Testing::ScriptedRoute products_{host_, "products"};
};

TEST_F(PurchaseServiceTest, TheFirstRecordMakesTheOneServiceAndItsPartsAreMadeOnce) {
    const auto service = purchases_.Service(ApiUrl());
    const auto again = purchases_.Service(host_.Backend().Url("/pf/elsewhere"));
    EXPECT_EQ(service, again);
    EXPECT_EQ(service->InitializePurchases(), service->InitializePurchases());
    EXPECT_EQ(service->Purchase(), service->Purchase());
    EXPECT_EQ(service->Exchange(), service->Exchange());
    EXPECT_EQ(service->GetProducts(), service->GetProducts());
    EXPECT_EQ(service->GetIapProducts(), service->GetIapProducts());
    EXPECT_EQ(service->GetExchangeProducts(), service->GetExchangeProducts());
    // The two getters return different interface types, so both are cast to the class that
    // implements them before the pointers are compared.
    EXPECT_EQ(std::dynamic_pointer_cast<Infrastructure::PlatformInAPPurchaseService>(
                  service->GetIapPurchaseService()),
              std::dynamic_pointer_cast<Infrastructure::PlatformInAPPurchaseService>(
                  service->GetPriceLocalizationService()));

    // Bound to the first record: the catalogue comes from its world.
    Initialize(*again);
    // One request on the first world's route, made through the second handle, shows that the
    // second address was ignored.
    EXPECT_EQ(products_.Journal().size(), 1u);
    EXPECT_EQ(Listed(*service).size(), 2u);
    EXPECT_EQ(RunToEnd(host_, service->GetIapProducts()->Execute())->Values().at(0).size(), 1u);
    EXPECT_EQ(RunToEnd(host_, service->GetExchangeProducts()->Execute())->Values().at(0).size(),
              1u);
}

TEST_F(PurchaseServiceTest, BeforeTheCatalogueNothingIsListedOrSold) {
    const auto service = purchases_.Service(ApiUrl());
    // The listing still delivers one value, an empty list, and does not fail.
    EXPECT_TRUE(Listed(*service).empty());
    EXPECT_TRUE(Is<Domain::Errors::ProductNotFoundException>(
        RunToEnd(host_, service->Purchase()->Execute("42", "no-such-barcode"))->Error()));
    EXPECT_TRUE(Is<Domain::Errors::ProductNotFoundException>(
        RunToEnd(host_, service->Exchange()->Execute("42", ""))->Error()));
}

TEST_F(PurchaseServiceTest, BuyingGivesTheCataloguePriceAndTradingTheItemsBothWays) {
    // These routes take the catalogue route's world, because the service sends its requests under
    // the one base address it was built with.
    Testing::ScriptedRoute trades(host_, "trades", products_.World());
    Testing::ScriptedRoute purchases(host_, "purchases", products_.World());
    const auto service = purchases_.Service(ApiUrl());
    Initialize(*service);
    const auto listed = Listed(*service);
    ASSERT_EQ(listed.size(), 2u);
    const auto& trade = listed[0];
    const auto& store = listed[1];

    const auto bought = RunToEnd(host_, service->Purchase()->Execute("42", store->BarCode));
    ASSERT_TRUE(bought->Completed()) << MessageOf(bought->Error());
    const auto result = bought->Values().at(0);
    EXPECT_EQ(result.ProductId, "coins");
    EXPECT_EQ(result.StoreProductId, "coins_100");
    EXPECT_EQ(result.PaymentMethodId, "s1");
    EXPECT_EQ(result.Price, static_cast<float>(0.99));
    // Items is a shared list, so this checks that the result carries the very same list as the
    // product, not an equal copy.
    EXPECT_EQ(result.Items, store->Items);
    EXPECT_EQ(purchases.Journal().size(), 1u);

    const auto traded = RunToEnd(host_, service->Exchange()->Execute("42", trade->BarCode));
    ASSERT_TRUE(traded->Completed()) << MessageOf(traded->Error());
    const auto exchange = traded->Values().at(0);
    EXPECT_EQ(exchange.ProductId, "booster");
    EXPECT_EQ(exchange.PaymentMethodId, "t1");
    EXPECT_EQ(*exchange.Items, (std::vector<Domain::Item>{{"right_answer", 1}}));
    EXPECT_EQ(*exchange.RemovedItems, (std::vector<Domain::Item>{{"coin", 50}}));
    EXPECT_EQ(trades.Journal().at(0)["body"], R"({"productId":"booster","paymentMethodId":"t1"})");

    trades.Answer(605, "{}");
    EXPECT_TRUE(Is<Domain::Errors::InsufficientFoundsException>(
        RunToEnd(host_, service->Exchange()->Execute("42", trade->BarCode))->Error()));
}

TEST_F(PurchaseServiceTest, ASecondCatalogueRetiresEveryEarlierBarcode) {
    const auto service = purchases_.Service(ApiUrl());
    Initialize(*service);
    const auto before = Listed(*service);
    // The catalogue body is the same both times, yet the second read gives out new barcodes, so a
    // caller must list again after initialising.
    Initialize(*service);
    // The earlier list holds one product of each kind, and each barcode is tried as a purchase and
    // as a trade, so a leftover of either kind would show.
    for (const auto& purchasable : before) {
        EXPECT_TRUE(Is<Domain::Errors::ProductNotFoundException>(
            RunToEnd(host_, service->Purchase()->Execute("42", purchasable->BarCode))->Error()));
        EXPECT_TRUE(Is<Domain::Errors::ProductNotFoundException>(
            RunToEnd(host_, service->Exchange()->Execute("42", purchasable->BarCode))->Error()));
    }
    // Two, not four: the second catalogue replaces the first.
    EXPECT_EQ(Listed(*service).size(), 2u);
}

TEST_F(PurchaseServiceTest, ACatalogueRefusalLeavesTheCatalogueAsItWas) {
    const auto service = purchases_.Service(ApiUrl());
    Initialize(*service);
    const auto before = Listed(*service);
    products_.Answer(500, "{}");
    EXPECT_TRUE(RunToEnd(host_, service->InitializePurchases()->Execute("42"))->Error());
    const auto after = Listed(*service);
    ASSERT_EQ(after.size(), before.size());
    // A successful second read changes the barcodes, so equal ones show that the failed read left
    // the registered products in place.
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i]->BarCode, before[i]->BarCode);
}

}  // namespace
}  // namespace Norvale::Platform::Purchases

/*
 * Tests the purchasing service and the purchase action built on it. The service starts the
 * purchases library for the stored user id, or for each id stored later if there was none, and
 * announces a unit whenever an initialisation completes. The action passes a purchase through the
 * service, logs revenue and refreshes the inventory before the caller sees the result. Tests that
 * buy wait for the first unit, because the products to choose from are known only then.
 */
#include "app/di/ContractAssertionException.h"
#include "economy/shop/Core/Actions/Purchase.h"
#include "economy/shop/Infrastructure/PlatformPurchasingService.h"
#include "economy/shop/ShopModule.h"
#include "economy/shop/WelcomePack/VantaWelcomePackRepository.h"
#include "platform/purchases/Actions/ListActions.h"
#include "platform/purchases/Domain/Errors.h"
#include "platform/purchases/PlatformServicesExtensions.h"
#include "platform_if/runtime/Exceptions.h"
#include "testing/LivesTestSupport.h"
#include "testing/ShopTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvale::Features::Shop {
namespace {

using Application::DependencyManager;
using Norvale::Testing::MessageOf;
using Norvale::Testing::RunToEnd;
using Platform::Purchases::Domain::InAppPurchaseResult;
using Platform::Purchases::Domain::PurchasablePtr;

class ShopPurchasesTest : public testing::Test, protected Testing::ShopFixture {
  protected:
    // Construction already starts the library when an id is stored, so scripted answers and
    // changes to the account must be made before this call.
    std::shared_ptr<Infrastructure::PlatformPurchasingService> MakeService() {
        return std::make_shared<Infrastructure::PlatformPurchasingService>(platform, account);
    }

    // Counts the units `service` announces from now on.
    std::shared_ptr<int> CountUnits(Core::Services::PurchasingService& service) {
        // The counter is shared with the subscription, which lives as long as the fixture. It
        // therefore stays valid when a test reads the count and drops its own pointer at once.
        auto units = std::make_shared<int>(0);
        subscriptions_.push_back(
            service.AfterInitialization().Subscribe([units](const Reactive::Unit&) { ++*units; }));
        return units;
    }

    // Bar code of the first product in the catalogue, which the purchase tests expect to be
    // coins_s at 0.99. The library must be initialised, and at() throws if nothing is listed.
    std::string StoreBarCode() {
        const auto listed =
            RunToEnd(host, Platform::Purchases::PlatformServicesExtensions::Purchases(platform)
                               ->GetProducts()
                               ->Execute())
                ->Values()
                .at(0);
        return listed.at(0)->BarCode;
    }

    std::vector<Reactive::DisposablePtr> subscriptions_;
};

TEST_F(ShopPurchasesTest, AnIdStoredAtStartUpInitialisesOnceAndLaterIdsStartNothing) {
    const auto service = MakeService();
    const auto units = CountUnits(*service);
    ASSERT_TRUE(host.RunUntil([&] { return *units == 1; }));
    // One request for the catalogue stands for one initialisation.
    EXPECT_EQ(products.Journal().size(), 1u);
    EXPECT_EQ(account->updateSubscriptions, 0) << "a stored id needs no updates";
    account->Store(7);
    EXPECT_EQ(*units, 1);
    // A late subscriber is served at once.
    EXPECT_EQ(*CountUnits(*service), 1);
}

// With no id at the start the service listens for stored ids, and each of them, negative ones
// included, runs a full initialisation with its own catalogue request.
TEST_F(ShopPurchasesTest, WithoutAnIdEveryStoredIdInitialisesAgainAndEachUnitIsReplayed) {
    account->id.reset();
    const auto service = MakeService();
    const auto units = CountUnits(*service);
    EXPECT_TRUE(products.Journal().empty());
    EXPECT_EQ(*units, 0);

    account->Store(7);
    ASSERT_TRUE(host.RunUntil([&] { return *units == 1; }));
    account->Store(-8);
    ASSERT_TRUE(host.RunUntil([&] { return *units == 2; }));
    EXPECT_EQ(products.Journal().size(), 2u);
    // The replay holds every past unit, not just the latest. A late subscriber that does work for
    // each unit will do it twice here.
    EXPECT_EQ(*CountUnits(*service), 2) << "one replayed unit per completed initialisation";
}

TEST_F(ShopPurchasesTest, AFailedInitialisationReachesTheHostAndAnnouncesNothing) {
    products.Answer(500, "{}");
    const auto service = MakeService();
    const auto units = CountUnits(*service);
    // The service is started by its constructor, which has no stream to return an error on, so the
    // failure turns up among the host's unhandled errors.
    ASSERT_TRUE(host.RunUntil([&] { return !host.UnhandledErrors().empty(); }));
    EXPECT_EQ(*units, 0);
}

TEST_F(ShopPurchasesTest, BuyingWithoutAUserIdThrowsAtOnce) {
    account->id.reset();
    const auto service = MakeService();
    try {
        // The exception leaves the call itself, before there is a stream. A caller that only
        // handles stream errors would miss it.
        service->Purchase("any");
        ADD_FAILURE() << "no user id, yet a stream";
    } catch (const System::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "value is not present");
    }
}

TEST_F(ShopPurchasesTest,
       ABoughtProductIsLoggedAsRevenueThenRefreshesTheInventoryThenReachesTheCaller) {
    const auto service = MakeService();
    const auto units = CountUnits(*service);
    ASSERT_TRUE(host.RunUntil([&] { return *units == 1; }));
    std::vector<std::string> steps;
    // Noting how many revenues exist at the moment of the refresh proves the order: "1 revenue"
    // means logging came first.
    refresh->onRefresh = [&] {
        steps.push_back("refresh after " + std::to_string(metrics->Revenues.size()) + " revenue");
    };
    Core::Actions::Purchase purchase(service, refresh, metrics);

    // Do sees the result on its way to the caller, so the refresh count it notes shows that the
    // inventory was refreshed earlier.
    auto stream = purchase.Execute(StoreBarCode()).Do([&](const InAppPurchaseResult& result) {
        steps.push_back("caller " + result.ProductId + " after " + std::to_string(refresh->calls) +
                        " refresh");
    });
    const auto bought = RunToEnd(host, stream);
    ASSERT_TRUE(bought->Completed()) << MessageOf(bought->Error());
    EXPECT_THAT(steps,
                testing::ElementsAre("refresh after 1 revenue", "caller coins_s after 1 refresh"));
    ASSERT_EQ(metrics->Revenues.size(), 1u);
    EXPECT_EQ(metrics->Revenues[0].first, "coins_s");
    // The price is a float widened to double, about 0.9900000095, so a comparison with the double
    // 0.99 would fail.
    EXPECT_EQ(metrics->Revenues[0].second, static_cast<double>(0.99f));
}

// Nothing was bought in either attempt, so neither money nor inventory may be touched.
TEST_F(ShopPurchasesTest, AFailedPurchaseReachesTheCallerUnchangedWithoutRevenueOrRefresh) {
    const auto service = MakeService();
    const auto units = CountUnits(*service);
    ASSERT_TRUE(host.RunUntil([&] { return *units == 1; }));
    purchases.Store().FailPurchases(Engine::Purchasing::PurchaseFailureReason::UserCancelled);
    Core::Actions::Purchase purchase(service, refresh, metrics);

    const auto failed = RunToEnd(host, purchase.Execute(StoreBarCode()));
    EXPECT_EQ(MessageOf(failed->Error()), "UserCancelled");
    EXPECT_TRUE(metrics->Revenues.empty());
    EXPECT_EQ(refresh->calls, 0);

    // The store is still set to fail with UserCancelled, yet the error is
    // ProductNotFoundException: the bar code is looked up before the store is asked. Unlike a
    // missing user id, this error arrives through the stream.
    const auto unknown = RunToEnd(host, purchase.Execute("no-such-barcode"));
    EXPECT_TRUE(Norvale::Testing::Is<Platform::Purchases::Domain::Errors::ProductNotFoundException>(
        unknown->Error()));
    EXPECT_EQ(refresh->calls, 0);
}

TEST_F(ShopPurchasesTest, TheModuleRegistersTheShopAndTheWelcomePackAndStartsThePurchasesLibrary) {
    ShopModule().Initialize();
    // The library was started inside Initialize, before this subscription; the replayed units make
    // the count work even if initialisation has already finished.
    const auto service = DependencyManager::Resolve<Core::Services::PurchasingService>();
    const auto units = CountUnits(*service);
    ASSERT_TRUE(host.RunUntil([&] { return *units == 1; }));
    EXPECT_NE(DependencyManager::Resolve<Core::Actions::Purchase>(), nullptr);
    // Storage and clock are supplied only now, after Initialize, so registering the repository
    // must not construct it. They have to be present before it is resolved below.
    DependencyManager::RegisterInstance<Application::UserLocalStorage>(
        std::make_shared<Lives::Testing::MemoryUserStorage>());
    DependencyManager::RegisterInstance<Application::Clock>(
        std::make_shared<Lives::Testing::ManualClock>(System::DateTime::MinValue()));
    EXPECT_NE(std::dynamic_pointer_cast<WelcomePack::VantaWelcomePackRepository>(
                  DependencyManager::Resolve<WelcomePack::WelcomePackRepository>()),
              nullptr);
    // The contracts are already registered, and the container refuses to take them a second time.
    EXPECT_THROW(ShopModule().Initialize(), Application::ContractAssertionException);
}

}  // namespace
}  // namespace Norvale::Features::Shop

/*
 * Drives the store purchase service end to end. The fixture registers a small catalogue, a
 * purchase goes through the scripted store, and the real shop service posts its receipt to a
 * scripted route. The route's journal then shows what was validated, and the store's call list and
 * unconfirmed list show what was confirmed. Tests that buy must let Register complete first,
 * because it fills both the registry that OrderOf reads and the store slot. Purchases that the
 * store delivers by itself have no stream to wait for, so those tests run the loop until the store
 * or the log shows the result.
 */
#include "platform/purchases/Domain/Errors.h"
#include "platform/purchases/Domain/Services/ProductRegistrationService.h"
#include "platform/purchases/Infrastructure/InMemoryRegistry.h"
#include "platform/purchases/Infrastructure/Payload/Payloads.h"
#include "platform/purchases/Infrastructure/PlatformInAPPurchaseService.h"
#include "platform/purchases/Infrastructure/PlatformShopService.h"
#include "platform_if/device/SystemInfo.h"
#include "platform_if/time/IFrameLoop.h"
#include "testing/DeviceScope.h"
#include "testing/LoggedErrors.h"
#include "testing/NetworkTestHost.h"
#include "testing/PurchasesTestSupport.h"
#include "testing/ScriptedRoute.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Norvale::Platform::Purchases::Infrastructure {
namespace {

using Domain::Item;
using Domain::PurchaseOrder;
using Domain::PaymentMethods::IAPPaymentMethod;
using Domain::PaymentMethods::PaymentMethodPtr;
using Engine::Purchasing::InitializationFailureReason;
using Engine::Purchasing::PurchaseFailureReason;
using Testing::Is;
using Testing::MessageOf;
using Testing::RunToEnd;

// Each store id becomes one payment method, in the given order: "coins_100" gives method
// "m-coins_100" at 0.99. Keep "coins_100" ahead of "coins_100_alt" in the catalogue, since later
// tests rely on only the first having a registry record.
Domain::Product ProductOf(const std::string& id, std::vector<std::string> storeIds) {
    std::vector<PaymentMethodPtr> methods;
    for (auto& storeId : storeIds)
        methods.push_back(std::make_shared<IAPPaymentMethod>("m-" + storeId, storeId, 0.99f));
    Domain::Product product;
    product.Id = id;
    product.Title = id;
    product.Tags = std::make_shared<const std::vector<std::string>>();
    product.Items = std::make_shared<const std::vector<Item>>(std::vector<Item>{{id, 1}});
    product.PaymentMethods =
        std::make_shared<const std::vector<PaymentMethodPtr>>(std::move(methods));
    return product;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The store flow as the facade wires it: the scripted store, the platform's purchase route of
// the test's own world, and a catalogue of "coins" (coins_100, coins_100_alt) and "gems" (gems_10).
class StorePurchaseFlowTest : public testing::Test {
  protected:
    // The products must be in the scripted store before the first Register. All three share one
    // price text, which the price test compares exactly. Adding an id again replaces its entry,
    // which a later test uses to make gems_10 unavailable.
    StorePurchaseFlowTest() {
        for (const auto* id : {"coins_100", "coins_100_alt", "gems_10"})
            Store().AddProduct({.Id = id, .LocalizedPrice = "0,99 €", .IsoCurrency = "EUR"});
    }

    Host::ScriptedInAppStore& Store() { return purchases_.Store(); }

    // Goes through the registration service instead of calling RegisterProducts directly, so that
    // one call fills the registry and initialises the store. The returned record has already
    // ended, and callers check whether it completed or failed. A second call with another user id
    // changes the account used for redelivered purchases.
    std::shared_ptr<Testing::StreamRecord<Reactive::Unit>> Register(
        const std::string& userId = "42") {
        return RunToEnd(host_, registration_.Execute(
                                   userId, {ProductOf("coins", {"coins_100", "coins_100_alt"}),
                                            ProductOf("gems", {"gems_10"})}));
    }

    // Usable only after Register, and only for a store id that has a registry record: coins_100
    // and gems_10 work, coins_100_alt does not.
    PurchaseOrder OrderOf(const std::string& storeProductId) {
        return PurchaseOrder::From(*registry_->GetProductByStoreId(storeProductId).Value());
    }

    // Runs until the purchase's stream ends, so on success the receipt has been validated and the
    // store's purchase confirmed by the time it returns.
    std::shared_ptr<Testing::StreamRecord<Reactive::Unit>> Buy(const std::string& storeProductId) {
        return RunToEnd(host_, service_->Purchase("42", OrderOf(storeProductId)));
    }

    // Waits on the store because a redelivered purchase has no observer. An empty list satisfies
    // it at once, so the unconfirmed purchase has to be added before the call.
    bool RunUntilConfirmed() {
        return host_.RunUntil([&] { return Store().Unconfirmed().empty(); });
    }

    // The journal keeps each request body as text, so it is parsed here. The array follows the
    // order in which the requests reached the server.
    nlohmann::json Bodies() {
        nlohmann::json bodies = nlohmann::json::array();
        for (const auto& entry : route_.Journal())
            bodies.push_back(nlohmann::json::parse(entry["body"].get<std::string>()));
        return bodies;
    }

    // The products and store products validated, by product: requests in flight together may
    // reach the server in either order.
    nlohmann::json SortedBodies() {
        // Only the two ids are kept, so receipts and signatures play no part in the comparison.
        // After sorting, "coins" comes before "gems" whichever request arrived first.
        std::vector<nlohmann::json> ids;
        for (const auto& body : Bodies())
            ids.push_back(
                {{"productId", body["productId"]}, {"storeProductId", body["storeProductId"]}});
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Members are built in this order and destroyed in reverse, and later ones use earlier ones:
    // the route and the shop service need the host, the purchase service needs the shop service
    // and the registry, and the registration service needs the last two. Reordering them would
    // hand over objects not yet built.
    Testing::NetworkTestHost host_;
    Testing::PurchasesScope purchases_;
    Testing::ScriptedRoute route_{host_, "purchases"};
    std::shared_ptr<InMemoryRegistry> registry_ = std::make_shared<InMemoryRegistry>();
    std::shared_ptr<PlatformShopService> shop_ =
        std::make_shared<PlatformShopService>(host_.Backend().Url("/pf/" + route_.World()), "QMV",
                                              Web::Client::ReactiveWebClient::Create());
    std::shared_ptr<PlatformInAPPurchaseService> service_ =
        std::make_shared<PlatformInAPPurchaseService>(shop_, registry_);
    Domain::Services::ProductRegistrationService registration_{service_, registry_, service_};
};

TEST_F(StorePurchaseFlowTest, AFailedStartStaysFailedUntilALaterStartSucceeds) {
    for (const auto reason : {InitializationFailureReason::PurchasingUnavailable,
                              InitializationFailureReason::NoProductsAvailable,
                              InitializationFailureReason::AppNotKnown}) {
        Store().SetInitializationFailure(reason);
        // A new service for each reason, because a failed initialisation signal keeps its first
        // error: a shared service would report PurchasingUnavailable three times.
        auto service = std::make_shared<PlatformInAPPurchaseService>(shop_, registry_);
        const auto record = RunToEnd(
            host_, service->RegisterProducts(
                       "42", {Domain::InAppProductRegistration::AsConsumableProduct("coins_100")}));
        EXPECT_EQ(MessageOf(record->Error()),
                  "Vanta Purchasing Module Initialization Failed:" +
                      std::string(Engine::Purchasing::ToString(reason)));
        EXPECT_EQ(service->GetPurchaseState(), PurchaseState::NotInitialized);
    }

    Store().SetInitializationFailure(InitializationFailureReason::AppNotKnown);
    EXPECT_EQ(MessageOf(Register()->Error()),
              "Vanta Purchasing Module Initialization Failed:AppNotKnown");
    // The store starts again and succeeds, but the signal already failed: this call fails with
    // the first error, and the next finds the store ready.
    Store().SetInitializationFailure(std::nullopt);
    EXPECT_EQ(MessageOf(Register()->Error()),
              "Vanta Purchasing Module Initialization Failed:AppNotKnown");
    // The second attempt's success arrives after its caller has already been given the old error.
    // Without this wait the next Register could still find the slot empty and fail in the same
    // way.
    host_.RunUntil([&] { return PlatformInAPPurchaseService::StoreSlot().Current() != nullptr; });
    EXPECT_TRUE(Register()->Completed());
    // Two matches are the failed start and the successful one; the third Register finds the slot
    // filled and starts nothing. The loop's services registered coins_100 alone, so their calls
    // have a different text and are not counted.
    const auto calls = Store().Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Initialize coins_100 coins_100_alt gems_10"),
              2);
}

TEST_F(StorePurchaseFlowTest, NothingToRegisterLeavesTheStoreAlone) {
    const auto record = RunToEnd(host_, service_->RegisterProducts("42", {}));
    EXPECT_TRUE(record->Completed());
    EXPECT_TRUE(Store().Calls().empty());
    EXPECT_EQ(MessageOf(RunToEnd(host_, service_->Localize("coins_100"))->Error()),
              "Store not initialized");
    // The state is still NotInitialized, and any state but Idle refuses a purchase with this
    // exception, so it does not prove that another purchase is running. The order is written by
    // hand because the registry is empty here.
    EXPECT_TRUE(Is<Domain::Errors::TransactionInProgressException>(
        RunToEnd(host_, service_->Purchase("42", PurchaseOrder{"coins_100", "coins", "m", 1, {}}))
            ->Error()));
}

TEST_F(StorePurchaseFlowTest, PricesComeFromTheStoreByStoreSpecificId) {
    ASSERT_TRUE(Register()->Completed());
    const auto price = RunToEnd(host_, service_->Localize("gems_10"))->Values().at(0);
    EXPECT_EQ(price, (Domain::LocalizedPrice{"EUR", "0,99 €"}));
    const auto unknown = RunToEnd(host_, service_->Localize("nope"));
    EXPECT_TRUE(Is<Domain::Errors::IAPProductIdNotRegisteredException>(unknown->Error()));
    // The comparison is exact, and the space at the end is part of the message.
    EXPECT_EQ(MessageOf(unknown->Error()), "Store product id nope is not registered ");
}

TEST_F(StorePurchaseFlowTest, APurchaseIsValidatedWithItsReceiptThenConfirmed) {
    ASSERT_TRUE(Register()->Completed());
    const auto record = Buy("coins_100");
    ASSERT_TRUE(record->Completed()) << MessageOf(record->Error());
    EXPECT_EQ(record->Values().size(), 1u);
    // Validation goes over the network, yet the outcome has to be delivered on the thread that
    // runs the loop, here the test's own.
    EXPECT_EQ(record->Thread(), std::this_thread::get_id());
    EXPECT_EQ(service_->GetPurchaseState(), PurchaseState::Idle);

    const auto journal = route_.Journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0]["path"],
              "/pf/" + route_.World() + "/games/QMV/users/42/purchases/android");
    // The receipt is JSON whose "Payload" member is itself JSON in text form, hence the two
    // parses. The inner "json" text becomes the request's "receipt" and is sent unchanged along
    // with its signature.
    const auto receipt = nlohmann::json::parse(Store().LastReceipt("coins_100"));
    const auto payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    EXPECT_EQ(Bodies()[0], (nlohmann::json{{"productId", "coins"},
                                           {"storeProductId", "coins_100"},
                                           {"receipt", payload["json"]},
                                           {"signature", payload["signature"]}}));
    EXPECT_TRUE(Contains(Store().Calls(), "Confirm coins_100"));
    EXPECT_TRUE(Store().Unconfirmed().empty());
}

TEST_F(StorePurchaseFlowTest, OnePurchaseAtATime) {
    ASSERT_TRUE(Register()->Completed());
    // Recording subscribes without running the loop, so the store has not answered yet and the
    // service is still in the transaction when the second purchase is tried.
    const auto first = Testing::Record(service_->Purchase("42", OrderOf("coins_100")));
    EXPECT_EQ(service_->GetPurchaseState(), PurchaseState::InTransaction);
    const auto second = RunToEnd(host_, service_->Purchase("42", OrderOf("gems_10")));
    EXPECT_TRUE(Is<Domain::Errors::TransactionInProgressException>(second->Error()));
    // The refused attempt must not disturb the purchase under way, which still ends with its own
    // result.
    ASSERT_TRUE(host_.RunUntil([&] { return first->Ended(); }));
    EXPECT_TRUE(first->Completed()) << MessageOf(first->Error());
}

TEST_F(StorePurchaseFlowTest, StoreRefusalsFailThePurchaseWithTheReasonsNameAndLeaveItIdle) {
    ASSERT_TRUE(Register()->Completed());
    for (const auto reason :
         {PurchaseFailureReason::PurchasingUnavailable,
          PurchaseFailureReason::ExistingPurchasePending, PurchaseFailureReason::ProductUnavailable,
          PurchaseFailureReason::SignatureInvalid, PurchaseFailureReason::UserCancelled,
          PurchaseFailureReason::PaymentDeclined, PurchaseFailureReason::DuplicateTransaction,
          PurchaseFailureReason::Unknown}) {
        Store().FailPurchases(reason);
        // The same service is used for every reason, so this also proves the return to Idle: if
        // one failure left the transaction open, the next round would get
        // TransactionInProgressException instead of its reason's name.
        const auto record = Buy("coins_100");
        EXPECT_EQ(MessageOf(record->Error()), Engine::Purchasing::ToString(reason));
        EXPECT_EQ(service_->GetPurchaseState(), PurchaseState::Idle);
    }
    // The store refused before there was a receipt, so the platform must not have been asked.
    EXPECT_TRUE(route_.Journal().empty());

    // A product the store never had is not for sale either.
    Store().ApprovePurchases();
    // Approval is switched back on first, so this failure comes from the product lookup and not
    // from the last scripted refusal.
    EXPECT_EQ(MessageOf(RunToEnd(host_, service_->Purchase(
                                            "42", PurchaseOrder{"unknown", "x", "m", 1, {}}))
                            ->Error()),
              "BuyProductID: FAIL. Not purchasing product, either is not found or is not "
              "available for purchase");
}

TEST_F(StorePurchaseFlowTest, AProductTheStoreDoesNotOfferIsNotBought) {
    Store().AddProduct({.Id = "gems_10", .Available = false});
    ASSERT_TRUE(Register()->Completed());
    EXPECT_EQ(MessageOf(Buy("gems_10")->Error()),
              "BuyProductID: FAIL. Not purchasing product, either is not found or is not "
              "available for purchase");
    // The service checks availability itself, before it asks the store to start a purchase.
    EXPECT_FALSE(Contains(Store().Calls(), "InitiatePurchase gems_10"));
    EXPECT_EQ(service_->GetPurchaseState(), PurchaseState::Idle);
}

TEST_F(StorePurchaseFlowTest, AReceiptProcessedBeforeIsConfirmedAndStillFails) {
    ASSERT_TRUE(Register()->Completed());
    // Status 604 says that the platform has handled this receipt already. The store's purchase is
    // therefore confirmed, or it would be delivered again, while the caller still gets the
    // failure.
    route_.Answer(604, "{}");
    const auto record = Buy("coins_100");
    EXPECT_TRUE(Is<Domain::Errors::PurchaseAlreadyProcessedException>(record->Error()));
    EXPECT_TRUE(Contains(Store().Calls(), "Confirm coins_100"));
    EXPECT_TRUE(Store().Unconfirmed().empty());
}

TEST_F(StorePurchaseFlowTest, ARefusedReceiptStaysPendingAndIsValidatedAgainWhenRedelivered) {
    ASSERT_TRUE(Register()->Completed());
    route_.Answer(603, "{}");
    const auto record = Buy("coins_100");
    EXPECT_TRUE(Is<Domain::Errors::InvalidPurchaseReceiptException>(record->Error()));
    EXPECT_FALSE(Contains(Store().Calls(), "Confirm coins_100"));
    // Only a confirmation takes a purchase off this list, so a refused receipt stays available for
    // another validation.
    EXPECT_EQ(Store().Unconfirmed(), (std::vector<std::string>{"coins_100"}));

    route_.Answer(200, "{}");
    Store().RedeliverUnconfirmed();
    ASSERT_TRUE(RunUntilConfirmed());
    const auto bodies = Bodies();
    ASSERT_EQ(bodies.size(), 2u);
    // The order kept for the product, and the same receipt.
    EXPECT_EQ(bodies[1], bodies[0]);
    // The caller was told the outcome once. The later success confirms the purchase but does not
    // change the stream that had already failed.
    EXPECT_TRUE(record->Error());
}

TEST_F(StorePurchaseFlowTest, AnUnconfirmedPurchaseIsValidatedAtStartForTheLatestAccount) {
    // Added before Register, so that the store delivers it as soon as it is initialised. User 7
    // differs from the usual 42, which makes the account visible in the request path.
    Store().AddUnconfirmedPurchase("gems_10");
    Testing::LoggedLines log;
    ASSERT_TRUE(Register("7")->Completed());
    ASSERT_TRUE(RunUntilConfirmed());
    ASSERT_EQ(route_.Journal().size(), 1u);
    EXPECT_EQ(route_.Journal()[0]["path"],
              "/pf/" + route_.World() + "/games/QMV/users/7/purchases/android");
    // Nobody started this purchase, so no order was kept for it. "gems" can only come from the
    // registry record for gems_10.
    EXPECT_EQ(Bodies()[0]["productId"], "gems");
    EXPECT_TRUE(Contains(log.Lines(), "Processing gems_10"));

    // The store is ready already, yet the new account is the one a redelivery is validated for.
    ASSERT_TRUE(Register("8")->Completed());
    Store().AddUnconfirmedPurchase("coins_100");
    Store().RedeliverUnconfirmed();
    ASSERT_TRUE(RunUntilConfirmed());
    ASSERT_EQ(route_.Journal().size(), 2u);
    EXPECT_EQ(route_.Journal()[1]["path"],
              "/pf/" + route_.World() + "/games/QMV/users/8/purchases/android");
    EXPECT_EQ(Bodies()[1]["productId"], "coins");
}

TEST_F(StorePurchaseFlowTest, AnUnconfirmedPurchaseOutsideTheRegistryIsReportedAndKept) {
    // The second store method of "coins" is registered with the store but has no record.
    Store().AddUnconfirmedPurchase("coins_100_alt");
    Testing::LoggedLines log;
    ASSERT_TRUE(Register()->Completed());
    // With no order there is neither a validation nor a confirmation to wait for, so the log line
    // marks the end of the handling. The purchase then stays unconfirmed and nothing is thrown
    // into the loop.
    ASSERT_TRUE(host_.RunUntil([&] {
        return Contains(log.Lines(),
                        "Cannot process purchase coins_100_alt , not found in registry");
    }));
    EXPECT_TRUE(Contains(log.Lines(), "Processing coins_100_alt"));
    EXPECT_TRUE(route_.Journal().empty());
    EXPECT_EQ(Store().Unconfirmed(), (std::vector<std::string>{"coins_100_alt"}));
    EXPECT_TRUE(host_.UnhandledErrors().empty());
}

TEST_F(StorePurchaseFlowTest, APurchaseStartedDuringAValidationKeepsItsOwnOrderAndResult) {
    ASSERT_TRUE(Register()->Completed());
    const auto first = Testing::Record(service_->Purchase("42", OrderOf("coins_100")));
    std::shared_ptr<Testing::StreamRecord<Reactive::Unit>> second;
    // Queued behind the store's answer to the first purchase: it runs once the first is being
    // validated and before that validation can have been answered.
    host_.Loop().Post([&] {
        // The service is Idle again once the store has answered, not once the platform has, and
        // this is what allows a second purchase during the first one's validation.
        EXPECT_EQ(service_->GetPurchaseState(), PurchaseState::Idle);
        second = Testing::Record(service_->Purchase("42", OrderOf("gems_10")));
    });
    // The second record is null until the posted step has run, so it is tested before use.
    ASSERT_TRUE(host_.RunUntil([&] { return first->Ended() && second && second->Ended(); }));
    EXPECT_TRUE(first->Completed()) << MessageOf(first->Error());
    EXPECT_TRUE(second->Completed()) << MessageOf(second->Error());
    EXPECT_EQ(first->Values().size(), 1u);
    EXPECT_EQ(second->Values().size(), 1u);
    EXPECT_EQ(SortedBodies(),
              (nlohmann::json{{{"productId", "coins"}, {"storeProductId", "coins_100"}},
                              {{"productId", "gems"}, {"storeProductId", "gems_10"}}}));
    EXPECT_TRUE(Store().Unconfirmed().empty());
}

TEST_F(StorePurchaseFlowTest, AnotherProductDeliveredDuringAPurchaseIsOrderedFromTheRegistry) {
    ASSERT_TRUE(Register()->Completed());
    Store().AddUnconfirmedPurchase("gems_10");
    // The gems_10 delivery and the coins_100 purchase overlap. Each has to be matched by its store
    // product id, or gems_10 would be validated with the order for "coins".
    Store().RedeliverUnconfirmed();
    const auto bought = RunToEnd(host_, service_->Purchase("42", OrderOf("coins_100")));
    ASSERT_TRUE(bought->Completed()) << MessageOf(bought->Error());
    // The end of the coins purchase says nothing about gems_10, so both must be confirmed before
    // the bodies are compared.
    ASSERT_TRUE(RunUntilConfirmed());
    EXPECT_EQ(SortedBodies(),
              (nlohmann::json{{{"productId", "coins"}, {"storeProductId", "coins_100"}},
                              {{"productId", "gems"}, {"storeProductId", "gems_10"}}}));
}

TEST_F(StorePurchaseFlowTest, RestoringAsksTheStoreOnlyOnAppleDevices) {
    // Called before the store is initialised, when there is no controller to ask. The next call
    // has a controller but runs on Android, so neither may reach the store.
    service_->RestorePurchases();
    ASSERT_TRUE(Register()->Completed());
    {
        Engine::ScopedSystemInfo device{
            std::make_shared<Testing::FixedDevice>(Engine::RuntimePlatform::Android)};
        service_->RestorePurchases();
    }
    EXPECT_FALSE(Contains(Store().Calls(), "RestoreTransactions"));
    for (const auto platform : {Engine::RuntimePlatform::IPhone, Engine::RuntimePlatform::MacOS}) {
        Engine::ScopedSystemInfo device{std::make_shared<Testing::FixedDevice>(platform)};
        service_->RestorePurchases();
    }
    const auto calls = Store().Calls();
    // One call for the iPhone and one for the Mac.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "RestoreTransactions"), 2);
}

TEST(StoreReceiptTest, AReceiptWithoutGooglePlaysMembersCannotBeValidated) {
    const PurchaseOrder order{"coins_100", "coins", "m", 0.99f, nullptr};
    Engine::Purchasing::Product product;
    product.Id = "coins_100";
    product.LocalizedPriceString = "0,99 €";
    // Reading the outer JSON turns "Payload" into the text {"json":"{}","signature":"s"}. Reading
    // that text gives the receipt {} and the signature s.
    product.Receipt = R"({"Store":"GooglePlay","Payload":"{\"json\":\"{}\",\"signature\":\"s\"}"})";
    const auto payload = std::dynamic_pointer_cast<const Payload::GooglePlayPayload>(
        PlatformInAPPurchaseService::ReadPayload(order, product));
    ASSERT_TRUE(payload);
    // The product id comes from the order, while the price is the store's localised text and not
    // the order's number 0.99.
    EXPECT_EQ(payload->ProductId(), "coins");
    EXPECT_EQ(payload->StoreProductId(), "coins_100");
    EXPECT_EQ(payload->Receipt(), "{}");
    EXPECT_EQ(payload->Signature(), "s");
    EXPECT_EQ(payload->Price(), "0,99 €");

    // In turn: no text, text that is not JSON, no "Payload", a "Payload" that is not JSON, no
    // signature, no "json", and a number where "Payload" should be text. Each must throw instead
    // of giving a half-filled payload.
    for (const auto* receipt : {"", "not json", R"({"Store":"AppleAppStore"})",
                                R"({"Payload":"not json"})", R"({"Payload":"{\"json\":\"{}\"}"})",
                                R"({"Payload":"{\"signature\":\"s\"}"})", R"({"Payload":7})"}) {
        product.Receipt = receipt;
        EXPECT_THROW(PlatformInAPPurchaseService::ReadPayload(order, product), System::Exception)
            << receipt;
    }
}

}  // namespace
}  // namespace Norvale::Platform::Purchases::Infrastructure

/*
 * Checks the shop service against a test back-end that gives scripted answers and records the
 * requests it receives. Each network test opens a route, builds a service over that route's world,
 * runs the returned streams to their end on the shared host, then inspects the recorded values or
 * errors and the route's journal. A separate test reads payment-method JSON directly, without a
 * network. Together they fix request paths and bodies, catalogue errors, and the differing status
 * tables of purchases and trades.
 */
#include "core/json/JsonErrors.h"
#include "platform/purchases/Domain/Errors.h"
#include "platform/purchases/Infrastructure/Dtos/PaymentMethodJsonObject.h"
#include "platform/purchases/Infrastructure/Payload/Payloads.h"
#include "platform/purchases/Infrastructure/PlatformShopService.h"
#include "testing/NetworkTestHost.h"
#include "testing/PurchasesTestSupport.h"
#include "testing/ScriptedRoute.h"
#include "toolkit/web/WebErrors.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace Norvale::Platform::Purchases::Infrastructure {
namespace {

using Domain::PaymentMethods::ExchangePaymentMethod;
using Domain::PaymentMethods::IAPPaymentMethod;
using Payload::ApplePayload;
using Payload::GooglePlayPayload;
using Payload::VantaStorePayload;
using Testing::Is;
using Testing::MessageOf;
using Testing::RunToEnd;

// Rethrows the stored exception so that a catch clause can tell its type. An HTTP error yields its
// status; every other exception yields 0, so a comparison such as == 605 fails for a mapped domain
// error.
int StatusOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Web::Client::Error::HttpWebResponseError& http) {
        return http.StatusCode();
    } catch (...) {
        return 0;
    }
}

class PlatformShopServiceTest : public testing::Test {
  protected:
    // The route's world goes into the base address, so requests reach the answers scripted for
    // that route and are recorded in its journal.
    std::shared_ptr<PlatformShopService> Service(const Testing::ScriptedRoute& route) {
        return std::make_shared<PlatformShopService>(host_.Backend().Url("/pf/" + route.World()),
                                                     "QMV",
                                                     Web::Client::ReactiveWebClient::Create());
    }

    // The default receipt holds quotes of its own, which lets a test see how it is escaped inside
    // the request body. The last argument is a localised price text, reported back by the
    // invalid-receipt error.
    std::shared_ptr<const GooglePlayPayload> Google(std::string receipt = "{\"orderId\":\"1\"}") {
        return std::make_shared<GooglePlayPayload>("coins", "coins_100", "sig", std::move(receipt),
                                                   "0,99 €");
    }

    Testing::NetworkTestHost host_;
};

TEST_F(PlatformShopServiceTest, ReadsTheCatalogueOnThePoolDroppingOtherPaymentTypes) {
    Testing::ScriptedRoute route(host_, "products");
    // Three payment methods go in for the first product and two are expected out. The unknown
    // member "extra" sits on the product itself, where it is tolerated, unlike an unknown member
    // inside an item.
    route.Answer(200, R"([
      {"id": "pack", "name": "Pack", "description": "A pack", "tags": ["best", "new"],
       "items": [{"id": "coin", "quantity": 100}], "extra": true,
       "paymentMethods": [
         {"type": "IN_APP_ANDROID", "id": "s1", "storeProductId": "coins_100", "price": 0.99},
         {"type": "IN_APP_IOS", "id": "s2"},
         {"type": "TRADE", "id": "t1", "items": [{"id": "gem", "quantity": 2}]}]},
      {"id": "odd", "name": "Odd", "description": "", "tags": [], "items": [],
       "paymentMethods": [{"type": "GIFT", "id": "g1"}]}])");
    const auto record = RunToEnd(host_, Service(route)->GetProducts());
    ASSERT_TRUE(record->Completed()) << MessageOf(record->Error());
    // Values arrive on another thread than the test's, so a caller must not assume delivery on the
    // thread that asked.
    EXPECT_NE(record->Thread(), std::this_thread::get_id());

    const auto catalogue = record->Values().at(0);
    ASSERT_EQ(catalogue.size(), 2u);
    const auto& pack = catalogue[0];
    EXPECT_EQ(pack.Id, "pack");
    EXPECT_EQ(pack.Title, "Pack");
    EXPECT_EQ(pack.Description, "A pack");
    EXPECT_EQ(*pack.Tags, (std::vector<std::string>{"best", "new"}));
    EXPECT_EQ(*pack.Items, (std::vector<Domain::Item>{{"coin", 100}}));
    // Dropping the IN_APP_IOS entry keeps the order of the rest: the trade moves from index 2 to
    // index 1.
    ASSERT_EQ(pack.PaymentMethods->size(), 2u);
    const auto store =
        std::dynamic_pointer_cast<const IAPPaymentMethod>(pack.PaymentMethods->at(0));
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetId(), "s1");
    EXPECT_EQ(store->GetStoreProductId(), "coins_100");
    // Read in double precision, kept as the nearest float.
    EXPECT_EQ(store->GetPrice(), static_cast<float>(0.99));
    const auto trade =
        std::dynamic_pointer_cast<const ExchangePaymentMethod>(pack.PaymentMethods->at(1));
    ASSERT_TRUE(trade);
    EXPECT_EQ(*trade->GetExchangeItems(), (std::vector<Domain::Item>{{"gem", 2}}));
    // GIFT was this product's sole method; the product stays in the catalogue with an empty list
    // instead of being dropped.
    EXPECT_TRUE(catalogue[1].PaymentMethods->empty());

    const auto journal = route.Journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0]["method"], "GET");
    EXPECT_EQ(journal[0]["path"], "/pf/" + route.World() + "/games/QMV/products");
    EXPECT_EQ(journal[0]["body"], "");
}

TEST_F(PlatformShopServiceTest, ACatalogueWithOneBadMemberFailsWhole) {
    // An opened product whose items array is still unclosed. Each case that uses it supplies the
    // rest, so the one defect in the body is the part spelled out there.
    const std::string product =
        R"("id": "pack", "name": "Pack", "description": "", "tags": [], "items": [)";
    // Each body has one defect, paired with the exact message expected. The message tells a
    // missing key from a key of the wrong type, as with a price given as text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        // An item member Item lacks fails the strict read of "items".
        {"[{" + product + R"({"id": "coin", "quantity": 1, "bonus": 2}], "paymentMethods": []}])",
         "Object type is different for key: items"},
        {R"([{"id": "pack", "name": "Pack", "tags": [], "items": [], "paymentMethods": []}])",
         "Object for key: description was not found"},
        {"[{" + product + R"(], "paymentMethods": [{"type": "TRADE", "id": "t1"}]}])",
         "Object for key: items was not found"},
        {"[{" + product +
             R"(], "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "s1",
                 "storeProductId": "coins_100", "price": "cheap"}]}])",
         "Object type is different for key: price"},
        {"[{" + product + R"(], "paymentMethods": [{"id": "s1"}]}])",
         "Object for key: type was not found"},
    };
    for (const auto& [body, message] : cases) {
        Testing::ScriptedRoute route(host_, "products");
        route.Answer(200, body);
        const auto record = RunToEnd(host_, Service(route)->GetProducts());
        EXPECT_TRUE(record->Values().empty()) << body;
        EXPECT_EQ(MessageOf(record->Error()), message) << body;
    }
    // These bodies break the outer shape, not a member: an object in place of the array, text that
    // is no JSON, and an array of numbers. For them the test fixes the exception type but not the
    // message.
    for (const auto* body : {R"({"id": "pack"})", "not json", "[1, 2]"}) {
        Testing::ScriptedRoute route(host_, "products");
        route.Answer(200, body);
        const auto record = RunToEnd(host_, Service(route)->GetProducts());
        EXPECT_TRUE(Is<System::FormatException>(record->Error())) << body;
    }
}

TEST_F(PlatformShopServiceTest, PostsEachPayloadKindWithItsMembersInOrder) {
    Testing::ScriptedRoute route(host_, "purchases");
    // One service sends all three payloads, so the journal holds them in the order they were
    // posted.
    auto service = Service(route);
    const std::vector<std::shared_ptr<const Domain::InAppPurchasePayload>> payloads = {
        Google(), std::make_shared<ApplePayload>("coins", "coins_100", "apple-receipt", "$0.99"),
        std::make_shared<VantaStorePayload>("coins", "coins_100")};
    for (const auto& payload : payloads) {
        const auto record = RunToEnd(host_, service->Purchase("42", payload));
        ASSERT_TRUE(record->Completed()) << MessageOf(record->Error());
        EXPECT_EQ(record->Values().size(), 1u);
    }
    const auto journal = route.Journal();
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0]["path"], "/pf/" + route.World() + "/games/QMV/users/42/purchases/android");
    // The receipt travels as a JSON string, so its inner quotes are escaped and it is not nested
    // as an object. The price is left out of the body.
    EXPECT_EQ(
        journal[0]["body"],
        R"({"productId":"coins","storeProductId":"coins_100","receipt":"{\"orderId\":\"1\"}","signature":"sig"})");
    // An Apple payload goes to the same android path; it differs in the body, which has no
    // signature.
    EXPECT_EQ(journal[1]["path"], journal[0]["path"]);
    EXPECT_EQ(journal[1]["body"],
              R"({"productId":"coins","storeProductId":"coins_100","receipt":"apple-receipt"})");
    EXPECT_EQ(journal[2]["body"], R"({"productId":"coins","storeProductId":"coins_100"})");
}

TEST_F(PlatformShopServiceTest, PurchaseStatusesBecomeTheDomainsFailures) {
    // Statuses 400 and 601 to 604 have domain types of their own. 605 has a meaning for trades but
    // not here, so it passes through as the plain HTTP error with its status, just as 500 does.
    const std::vector<std::pair<int, std::function<bool(const std::exception_ptr&)>>> cases = {
        {400, Is<Domain::Errors::InsufficientFoundsException>},
        {601, Is<Domain::Errors::UnexpectedPurchaseException>},
        {602, Is<Domain::Errors::ProductNotFoundException>},
        {603, Is<Domain::Errors::InvalidPurchaseReceiptException>},
        {604, Is<Domain::Errors::PurchaseAlreadyProcessedException>},
        {605, [](const std::exception_ptr& error) { return StatusOf(error) == 605; }},
        {500, [](const std::exception_ptr& error) { return StatusOf(error) == 500; }},
    };
    for (const auto& [status, expected] : cases) {
        Testing::ScriptedRoute route(host_, "purchases");
        route.Answer(status, "{}");
        const auto record = RunToEnd(host_, Service(route)->Purchase("42", Google()));
        EXPECT_TRUE(expected(record->Error())) << status << ": " << MessageOf(record->Error());
    }

    Testing::ScriptedRoute route(host_, "purchases");
    route.Answer(603, "{}");
    const auto refused = RunToEnd(host_, Service(route)->Purchase("42", Google()));
    try {
        std::rethrow_exception(refused->Error());
    } catch (const Domain::Errors::InvalidPurchaseReceiptException& error) {
        // The catalogue id, not the store's.
        EXPECT_EQ(error.StoreProductId(), "coins");
        EXPECT_EQ(error.Price(), "0,99 €");
    } catch (...) {
        ADD_FAILURE() << MessageOf(refused->Error());
    }
}

TEST_F(PlatformShopServiceTest, TradesPostTheirBodyAndMapTheirOwnStatuses) {
    Testing::ScriptedRoute route(host_, "trades");
    const auto done = RunToEnd(host_, Service(route)->Exchange("42", "booster", "t1"));
    ASSERT_TRUE(done->Completed()) << MessageOf(done->Error());
    const auto journal = route.Journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0]["path"], "/pf/" + route.World() + "/games/QMV/users/42/trades");
    EXPECT_EQ(journal[0]["body"], R"({"productId":"booster","paymentMethodId":"t1"})");

    // The trade table differs from the purchase table at three statuses: 605 means insufficient
    // funds here, while 603 and 604 stay plain HTTP errors. Sharing one table between the two
    // calls would break one of them.
    const std::vector<std::pair<int, std::function<bool(const std::exception_ptr&)>>> cases = {
        {400, Is<Domain::Errors::InsufficientFoundsException>},
        {601, Is<Domain::Errors::UnexpectedPurchaseException>},
        {602, Is<Domain::Errors::ProductNotFoundException>},
        {605, Is<Domain::Errors::InsufficientFoundsException>},
        {603, [](const std::exception_ptr& error) { return StatusOf(error) == 603; }},
        {604, [](const std::exception_ptr& error) { return StatusOf(error) == 604; }},
    };
    for (const auto& [status, expected] : cases) {
        Testing::ScriptedRoute refusing(host_, "trades");
        refusing.Answer(status, "{}");
        const auto record = RunToEnd(host_, Service(refusing)->Exchange("42", "booster", "t1"));
        EXPECT_TRUE(expected(record->Error())) << status << ": " << MessageOf(record->Error());
    }
}

TEST_F(PlatformShopServiceTest, APayloadOfNoKnownKindIsRefusedBeforeAnythingIsSent) {
    class OtherPayload final : public Domain::InAppPurchasePayload {
      public:
        OtherPayload() : InAppPurchasePayload("coins", "coins_100", "") {}
    };
    Testing::ScriptedRoute route(host_, "purchases");
    auto service = Service(route);
    for (const auto& payload : std::vector<std::shared_ptr<const Domain::InAppPurchasePayload>>{
             nullptr, std::make_shared<OtherPayload>()}) {
        // The refusal comes through the returned stream, not as an exception thrown by Purchase,
        // so a caller handles it like other failures. Null is refused in the same way.
        const auto record = RunToEnd(host_, service->Purchase("42", payload));
        EXPECT_TRUE(Is<Domain::Errors::InvalidPayloadException>(record->Error()));
        EXPECT_EQ(MessageOf(record->Error()), "Payload is not supported");
    }
    // An empty journal shows that the kind is checked before a request goes out.
    EXPECT_TRUE(route.Journal().empty());
}

TEST(PaymentMethodJsonObjectTest, AMethodReadAsTheOtherKindIsRefused) {
    const Dtos::PaymentMethodJsonObject trade(
        Json::JsonObject::FromJson(R"({"type": "TRADE", "id": "t1", "items": []})"));
    const Dtos::PaymentMethodJsonObject store(Json::JsonObject::FromJson(
        R"({"type": "IN_APP_ANDROID", "id": "s1", "storeProductId": "p", "price": 1})"));
    EXPECT_TRUE(trade.IsExchange());
    EXPECT_TRUE(store.IsInAppPurchase());
    EXPECT_FALSE(store.IsInAppIos());
    try {
        // The getter must throw; reaching the next line means it returned, and that is recorded as
        // a failure. A caller has to ask IsExchange or IsInAppPurchase first.
        trade.GetStorePaymentMethod();
        ADD_FAILURE() << "a trade is no store method";
    } catch (const System::Exception& error) {
        EXPECT_STREQ(error.what(), "Cant return a store payment method");
    }
    try {
        store.GetExchangePaymentMethod();
        ADD_FAILURE() << "a store method is no trade";
    } catch (const System::Exception& error) {
        EXPECT_STREQ(error.what(), "Cant return a exchange payment method");
    }
}

}  // namespace
}  // namespace Norvale::Platform::Purchases::Infrastructure

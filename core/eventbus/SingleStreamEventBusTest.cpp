/*
 * Checks the bus from end to end: a value is published, written as text, filtered by topic and
 * decoded again for each subscription. The fixture's Listen subscribes with a counting error
 * handler, so a test can compare what its handlers received with how many subscriptions failed.
 * Other tests cover delivery order, exceptions that reach the publisher, and values that cannot be
 * written. The last test calls the serializer without a bus.
 */
#include "core/eventbus/SingleStreamEventBus.h"
#include "core/json/JsonExceptions.h"
#include "core/json/JsonObject.h"
#include "core/json/JsonRecord.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/CompositeDisposable.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace EventBusTestRecords {

// The members start with capitals while the JSON expected below has "userId" and "amount", so the
// records also exercise the change of letter case.
struct CoinsDeposited {
    std::int64_t UserId = 0;
    int Amount = 0;
};
NORVALE_JSON_RECORD(CoinsDeposited, UserId, Amount)

}  // namespace EventBusTestRecords

namespace Norvale::EventBus {
namespace {

using EventBusTestRecords::CoinsDeposited;
using Functional::Maybe::Maybe;

// Handlers passed to Listen mostly capture a test's locals by reference, so nothing may be
// published once the test body has returned.
class SingleStreamEventBusTest : public testing::Test {
  protected:
    // Subscribes with an error handler that records the failure.
    template <class T, class F>
    void Listen(Reactive::Observable<T> stream, F onNext) {
        subscriptions_.push_back(
            stream.Subscribe(onNext, [this](std::exception_ptr) { ++errors_; }));
    }

    SingleStreamEventBus bus_;
    // Keeps the handles in the order of the Listen calls, so back() is the newest subscription.
    std::vector<Reactive::DisposablePtr> subscriptions_;
    // Shared by all of a test's Listen subscriptions: it is the sum of their failures and does not
    // say which one failed.
    int errors_ = 0;
};

TEST_F(SingleStreamEventBusTest, TextTravelsUnchangedAndRecordsAsCamelCaseJson) {
    std::vector<std::string> texts;
    Listen(bus_.Get<std::string>("t"), [&](const std::string& text) { texts.push_back(text); });
    bus_.Publish("t", "plain, not JSON");
    // Text that already is JSON is neither quoted nor encoded again.
    bus_.Publish("t", std::string("{\"a\":1}"));
    bus_.Publish("t", CoinsDeposited{7, 50});
    bus_.Publish("t", 42);
    bus_.Publish("t", true);
    // Dictionary keys change case as member names do: "Wood" arrives as "wood".
    bus_.Publish("t", std::map<std::string, int>{{"Wood", 1}});
    EXPECT_EQ(texts, (std::vector<std::string>{"plain, not JSON", "{\"a\":1}",
                                               R"({"userId":7,"amount":50})", "42", "true",
                                               R"({"wood":1})"}));
    EXPECT_EQ(errors_, 0);
}

TEST_F(SingleStreamEventBusTest, ARecordSubscriberFailsOnTextThatIsNotJsonWhileGetStillCounts) {
    std::vector<int> amounts;
    int units = 0;
    Listen(bus_.Get<CoinsDeposited>("coins"),
           [&](const CoinsDeposited& coins) { amounts.push_back(coins.Amount); });
    // Get without a type never decodes the payload, so it counts "not json" as well and reaches 3.
    Listen(bus_.Get("coins"), [&](Reactive::Unit) { ++units; });
    bus_.Publish("coins", CoinsDeposited{1, 10});
    bus_.Publish("coins", "not json");
    bus_.Publish("coins", CoinsDeposited{1, 20});
    // The failed subscription ended at its error; the bus and the other subscriber go on.
    EXPECT_EQ(amounts, (std::vector<int>{10}));
    EXPECT_EQ(errors_, 1);
    EXPECT_EQ(units, 3);
}

// One null gives a different result for each type: text reads the word null, a record keeps its
// default amount 0, and Maybe and a handle come out empty. The int, bool and Unit subscriptions
// fail, which makes three errors.
TEST_F(SingleStreamEventBusTest, NullTravelsAsTheTextNull) {
    std::vector<std::string> received;
    Listen(bus_.Get<std::string>("n"), [&](const std::string& text) { received.push_back(text); });
    Listen(bus_.Get<CoinsDeposited>("n"),
           [&](const CoinsDeposited& coins) { received.push_back(std::to_string(coins.Amount)); });
    Listen(bus_.Get<Maybe<CoinsDeposited>>("n"), [&](const Maybe<CoinsDeposited>& coins) {
        received.push_back(coins.HasValue() ? "present" : "nothing");
    });
    Listen(bus_.Get<std::shared_ptr<CoinsDeposited>>("n"),
           [&](const std::shared_ptr<CoinsDeposited>& coins) {
               received.push_back(coins ? "handle" : "null handle");
           });
    Listen(bus_.Get<int>("n"), [&](int) { received.push_back("int"); });
    Listen(bus_.Get<bool>("n"), [&](bool) { received.push_back("bool"); });
    // Unlike Get without a type, this form decodes the payload, and the codec of Unit accepts
    // nothing but an object.
    Listen(bus_.Get<Reactive::Unit>("n"), [&](Reactive::Unit) { received.push_back("unit"); });
    bus_.Publish("n", nullptr);
    EXPECT_EQ(received, (std::vector<std::string>{"null", "0", "nothing", "null handle"}));
    EXPECT_EQ(errors_, 3);
    EXPECT_EQ(SingleStreamEventBusSerializer::Serialize(Maybe<int>{}), "null");
    // A null character pointer has to be caught before a std::string is built from it, which is
    // why Serialize treats pointers separately.
    EXPECT_EQ(SingleStreamEventBusSerializer::Serialize(static_cast<const char*>(nullptr)), "null");
    EXPECT_EQ(SingleStreamEventBusSerializer::Serialize(std::shared_ptr<CoinsDeposited>{}), "null");
}

TEST_F(SingleStreamEventBusTest, EverySubscriberDecodesItsOwnValueInSubscriptionOrder) {
    std::vector<std::string> order;
    std::vector<std::shared_ptr<CoinsDeposited>> seen;
    for (const std::string name : {"first", "second"}) {
        // name is captured by copy because the loop variable is gone before the event arrives;
        // order and seen outlive the loop and are captured by reference.
        Listen(bus_.Get<std::shared_ptr<CoinsDeposited>>("coins"),
               [&, name](const std::shared_ptr<CoinsDeposited>& coins) {
                   order.push_back(name);
                   seen.push_back(coins);
               });
    }
    bus_.Publish("coins", CoinsDeposited{9, 1});
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    ASSERT_EQ(seen.size(), 2u);
    // Two distinct handles show that each subscription decoded the text for itself, so one handler
    // changing its record cannot affect the other's.
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(seen[0]->UserId, 9);
    EXPECT_EQ(seen[1]->UserId, 9);
}

TEST_F(SingleStreamEventBusTest, TopicsAreExactAndNothingIsReplayed) {
    int received = 0;
    // Published before anyone listens, so it is lost. The next two differ from the topic by letter
    // case and by a trailing space, so the count stays 0.
    bus_.Publish("Authenticated", nullptr);
    Listen(bus_.Get("Authenticated"), [&](Reactive::Unit) { ++received; });
    bus_.Publish("authenticated", nullptr);
    bus_.Publish("Authenticated ", nullptr);
    EXPECT_EQ(received, 0);
    bus_.Publish("Authenticated", nullptr);
    EXPECT_EQ(received, 1);
    // After this the same topic is published once more, and the count stays at 1.
    subscriptions_.back()->Dispose();
    bus_.Publish("Authenticated", nullptr);
    EXPECT_EQ(received, 1);
}

// The inner Publish runs its subscribers before it returns, so "b:i" is logged between the two
// outer handlers. Events are not queued until the outer delivery ends.
TEST_F(SingleStreamEventBusTest, AHandlerThatPublishesDeliversTheInnerEventFirst) {
    std::vector<std::string> log;
    Listen(bus_.Get<std::string>("outer"), [&](const std::string& text) {
        log.push_back("a:" + text);
        bus_.Publish("inner", "i");
    });
    Listen(bus_.Get<std::string>("inner"),
           [&](const std::string& text) { log.push_back("b:" + text); });
    Listen(bus_.Get<std::string>("outer"),
           [&](const std::string& text) { log.push_back("c:" + text); });
    bus_.Publish("outer", "o");
    EXPECT_EQ(log, (std::vector<std::string>{"a:o", "b:i", "c:o"}));
}

TEST_F(SingleStreamEventBusTest, AnExceptionFromAHandlerReachesThePublisher) {
    std::vector<std::string> log;
    // The error handler from Listen does not see this exception, since DecodingObserver passes the
    // value on outside its try block. It unwinds through Publish, so the second subscription
    // misses the event.
    Listen(bus_.Get<std::string>("t"), [&](const std::string&) {
        log.push_back("first");
        throw std::runtime_error("handler failed");
    });
    Listen(bus_.Get<std::string>("t"), [&](const std::string&) { log.push_back("second"); });
    EXPECT_THROW(bus_.Publish("t", "x"), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    // Without an error handler, a payload that does not decode reaches the publisher too.
    auto unhandled = bus_.Get<int>("u").Subscribe([](int) {});
    EXPECT_THROW(bus_.Publish("u", "word"), Json::JsonReaderException);
}

// Serialize runs before PublishEvent, so a failed write leaves every subscriber without an event.
TEST_F(SingleStreamEventBusTest, PublishFailsBeforeDeliveringWhatCannotBeWritten) {
    int received = 0;
    Listen(bus_.Get("t"), [&](Reactive::Unit) { ++received; });
    EXPECT_THROW(bus_.Publish("t", std::numeric_limits<double>::quiet_NaN()),
                 Json::JsonSerializationException);
    // The invalid byte sits inside a list because a bare string would travel unchanged, without
    // passing through the JSON writer.
    EXPECT_THROW(bus_.Publish("t", std::vector<std::string>{"\xff"}), Json::JsonWriterException);
    EXPECT_EQ(received, 0);
}

TEST_F(SingleStreamEventBusTest, ObjectsArriveThroughGetJsonObjectAndGetOfJsonObject) {
    std::vector<std::string> objects;
    Listen(bus_.GetJsonObject("o"),
           [&](const Json::JsonObject& json) { objects.push_back(json.ToString()); });
    Listen(bus_.Get<Json::JsonObject>("o"),
           [&](const Json::JsonObject& json) { objects.push_back(json.ToString()); });
    bus_.Publish("o", CoinsDeposited{3, 4});
    EXPECT_EQ(objects, (std::vector<std::string>{R"({"userId":3,"amount":4})",
                                                 R"({"userId":3,"amount":4})"}));
    // Null is not an object, so both the FromJson path and the codec path fail, one error each.
    bus_.Publish("o", nullptr);
    EXPECT_EQ(errors_, 2);
}

TEST(SingleStreamEventBusSerializerTest, DecodesWithTheReadersDefaultSettings) {
    using namespace SingleStreamEventBusSerializer;
    // "USERID" fills UserId because names match whatever their letter case, and "extra" is skipped
    // because the record has no such member.
    const auto coins = Deserialize<CoinsDeposited>(R"({"USERID":5,"amount":2,"extra":[1]})");
    EXPECT_EQ(coins.UserId, 5);
    EXPECT_EQ(coins.Amount, 2);
    // Text bypasses the parser, so its spaces survive.
    EXPECT_EQ(Deserialize<std::string>("  raw "), "  raw ");
    EXPECT_EQ(Deserialize<int>("42"), 42);
    // GetValue hands the text over as a JSON string to be converted, whereas Deserialize parses it
    // as JSON. A word therefore gives FormatException here, not JsonReaderException.
    EXPECT_EQ(GetValue<int>("17"), 17);
    EXPECT_THROW(GetValue<int>("seventeen"), System::FormatException);
    EXPECT_EQ(Serialize(Reactive::Unit{}), "{}");
}

}  // namespace
}  // namespace Norvale::EventBus

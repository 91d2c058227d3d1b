/*
 * Pins down what publishers and subscribers can count on: the text a payload becomes, how it is
 * read back, the order of delivery and the way failures travel. The fixture holds one bus, a
 * console hook that gathers log lines and the subscriptions made through Listen. Delivery happens
 * inside Publish, so a test publishes and then checks its vectors at once. A subscription has to
 * come before the publication it wants to see, since nothing is replayed.
 */
#include "app/di/DependencyManager.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/values/ConsumeInventoryItemEvent.h"
#include "core/json/JsonObject.h"
#include "platform_if/log/ConsoleLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Norvale::Application {
namespace {

using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using ::testing::ElementsAre;

class VantaApplicationEventBusTest : public ::testing::Test {
  protected:
    // The handles stay in the fixture past the end of the test body, while the handlers capture
    // that body's locals by reference, so nothing may publish on bus_ during teardown.
    template <class T, class F>
    void Listen(Reactive::Observable<T> stream, F onNext) {
        subscriptions_.push_back(stream.Subscribe(onNext));
    }

    std::vector<std::string> InfoLines() const { return infoLines_; }

    std::shared_ptr<ApplicationEventBus> bus_ = std::make_shared<VantaApplicationEventBus>();
    std::vector<Reactive::DisposablePtr> subscriptions_;
    std::vector<std::string> infoLines_;
    // Declared after infoLines_, which its callback writes to: the vector is built before the hook
    // and destroyed after it.
    Engine::LogHookSubscription hook_ =
        Engine::ConsoleLog::Subscribe([this](const Engine::LogMessage& message) {
            // Other log types are left out, so a warning or an error cannot upset the exact lists
            // the tests compare with.
            if (message.Type == Engine::LogType::Log) infoLines_.push_back(message.Text);
        });
};

TEST_F(VantaApplicationEventBusTest, EveryPublicationIsWrittenToTheConsoleAlsoWithoutSubscribers) {
    bus_->Publish(StartGameEvent::Topic, StartGameEvent{});
    bus_->Publish(AuthenticatedEvent::Topic, nullptr);
    EXPECT_THAT(InfoLines(), ElementsAre("EventBus => published StartGame",
                                         "EventBus => published Authenticated"));
}

TEST_F(VantaApplicationEventBusTest, PayloadsTravelAsCamelCaseTextAndAreReadWithoutRegardToCase) {
    std::vector<std::string> texts;
    std::vector<std::int32_t> quantities;
    Listen(bus_->Get<std::string>(ConsumeInventoryItemEvent::Topic),
           [&](const std::string& text) { texts.push_back(text); });
    Listen(bus_->Get<ConsumeInventoryItemEvent>(ConsumeInventoryItemEvent::Topic),
           [&](const ConsumeInventoryItemEvent& event) { quantities.push_back(event.Quantity); });

    bus_->Publish(ConsumeInventoryItemEvent::Topic, ConsumeInventoryItemEvent{"right_answers", 1});
    // A string payload goes out as it stands. The string subscriber therefore gets the upper-case
    // text unchanged, while the typed one still matches QUANTITY to Quantity and reads 3.
    bus_->Publish(ConsumeInventoryItemEvent::Topic, std::string(R"({"ITEM":"coin","QUANTITY":3})"));

    EXPECT_THAT(texts, ElementsAre(R"({"item":"right_answers","quantity":1})",
                                   R"({"ITEM":"coin","QUANTITY":3})"));
    EXPECT_THAT(quantities, ElementsAre(1, 3));
}

TEST_F(VantaApplicationEventBusTest, EachSubscriberGetsItsOwnCopy) {
    UserNameUpdatedEvent published{"Racer12345"};
    std::vector<std::string> seen;
    for (int i = 0; i < 2; ++i) {
        Listen(bus_->Get<UserNameUpdatedEvent>(UserNameUpdatedEvent::Topic),
               [&](UserNameUpdatedEvent event) {
                   seen.push_back(event.NewUserName);
                   // The change must show neither in the second handler's value nor in published.
                   event.NewUserName = "changed";
               });
    }
    bus_->Publish(UserNameUpdatedEvent::Topic, published);
    EXPECT_THAT(seen, ElementsAre("Racer12345", "Racer12345"));
    EXPECT_EQ(published.NewUserName, "Racer12345");
}

TEST_F(VantaApplicationEventBusTest, AnAbsentPayloadArrivesAsAnAbsentValue) {
    std::vector<Maybe<ReturnToHomeEvent>> events;
    std::vector<std::string> texts;
    Listen(bus_->Get<Maybe<ReturnToHomeEvent>>(ReturnToHomeEvent::Topic),
           [&](const Maybe<ReturnToHomeEvent>& event) { events.push_back(event); });
    Listen(bus_->Get<std::string>(ReturnToHomeEvent::Topic),
           [&](const std::string& text) { texts.push_back(text); });

    // The absent payload travels as the text null and reads back as nothing; the empty record
    // below travels as {} and reads back as a value that is present.
    bus_->Publish(ReturnToHomeEvent::Topic, nullptr);
    bus_->Publish(ReturnToHomeEvent::Topic, ReturnToHomeEvent{});

    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].IsNothing());
    EXPECT_TRUE(events[1].IsSomething());
    EXPECT_THAT(texts, ElementsAre("null", "{}"));
}

TEST_F(VantaApplicationEventBusTest, GetOfATopicYieldsOneUnitPerEventWhateverThePayload) {
    int deposits = 0;
    // Counts events, not amounts: the negative deposit adds one just like the first.
    Listen(bus_->Get(CoinsDepositedEvent::Topic), [&](Reactive::Unit) { ++deposits; });
    bus_->Publish(CoinsDepositedEvent::Topic, CoinsDepositedEvent{50, 150});
    bus_->Publish(CoinsDepositedEvent::Topic, CoinsDepositedEvent{-5, 145});
    EXPECT_EQ(deposits, 2);
}

TEST_F(VantaApplicationEventBusTest, TopicsAreExactAndEarlierEventsAreNeverSeen) {
    // Nobody listens yet, so this event must be lost and not be handed to the later subscriber.
    bus_->Publish(ReturnToHomeEvent::Topic, nullptr);
    int seen = 0;
    Listen(bus_->Get("ReturnToHome"), [&](Reactive::Unit) { ++seen; });
    bus_->Publish("returntohome", nullptr);
    EXPECT_EQ(seen, 0);
    bus_->Publish(ReturnToHomeEvent::Topic, nullptr);
    EXPECT_EQ(seen, 1);
}

TEST_F(VantaApplicationEventBusTest, RecordsComeBackThroughGetJsonObject) {
    std::vector<std::int64_t> totals;
    Listen(bus_->GetJsonObject(CoinsDepositedEvent::Topic),
           [&](const Json::JsonObject& json) { totals.push_back(json.GetLong("newTotal")); });
    bus_->Publish(CoinsDepositedEvent::Topic, CoinsDepositedEvent{50, 150});
    EXPECT_THAT(totals, ElementsAre(150));
}

TEST_F(VantaApplicationEventBusTest, NestedPublishesAreDeliveredDepthFirst) {
    std::vector<std::string> order;
    Listen(bus_->Get(StartGameEvent::Topic), [&](Reactive::Unit) {
        order.push_back("outer 1");
        // This inner publication runs to its end before the outer one moves on to its next
        // subscriber, which puts "inner" between the two outer entries.
        bus_->Publish(DashboardPopulatedEvent::Topic, DashboardPopulatedEvent{});
    });
    Listen(bus_->Get(DashboardPopulatedEvent::Topic),
           [&](Reactive::Unit) { order.push_back("inner"); });
    Listen(bus_->Get(StartGameEvent::Topic), [&](Reactive::Unit) { order.push_back("outer 2"); });
    bus_->Publish(StartGameEvent::Topic, StartGameEvent{});
    EXPECT_THAT(order, ElementsAre("outer 1", "inner", "outer 2"));
}

TEST_F(VantaApplicationEventBusTest, SubscribingAndUnsubscribingInsideAHandlerIsSafe) {
    std::vector<std::string> order;
    Reactive::DisposablePtr second;
    Listen(bus_->Get(StartGameEvent::Topic), [&](Reactive::Unit) {
        order.push_back("first");
        // By the first publication second is set, so it is disposed after that delivery has begun
        // but before its own turn, and must not run at all.
        if (second) second->Dispose();
        // Each run of the outer handler adds one more listener, so two publications leave two of
        // them.
        Listen(bus_->Get(StartGameEvent::Topic), [&](Reactive::Unit) { order.push_back("late"); });
    });
    second = bus_->Get(StartGameEvent::Topic).Subscribe([&](Reactive::Unit) {
        order.push_back("second");
    });

    bus_->Publish(StartGameEvent::Topic, StartGameEvent{});
    bus_->Publish(StartGameEvent::Topic, StartGameEvent{});
    EXPECT_EQ(order.front(), "first");
    EXPECT_EQ(std::count(order.begin(), order.end(), "second"), 0) << "disposed before its turn";
    // Only a lower bound: the listener added during the first publication must get the second one,
    // while it stays open whether a listener also gets the event during which it was added.
    EXPECT_GE(std::count(order.begin(), order.end(), "late"), 1);
}

TEST_F(VantaApplicationEventBusTest,
       ASubscribersFailureReachesPublishAndLaterSubscribersMissTheEvent) {
    std::vector<std::string> order;
    Listen(bus_->Get(StartGameEvent::Topic), [&](Reactive::Unit) { order.push_back("before"); });
    // The exception leaves through Publish and stops the delivery there: "before" has already run,
    // "after" is not reached.
    Listen(bus_->Get(StartGameEvent::Topic),
           [&](Reactive::Unit) -> void { throw std::runtime_error("broken"); });
    Listen(bus_->Get(StartGameEvent::Topic), [&](Reactive::Unit) { order.push_back("after"); });
    EXPECT_THROW(bus_->Publish(StartGameEvent::Topic, StartGameEvent{}), std::runtime_error);
    EXPECT_THAT(order, ElementsAre("before"));
}

TEST_F(VantaApplicationEventBusTest, APayloadThatDoesNotDecodeEndsThatSubscriptionThroughPublish) {
    EXPECT_THROW(
        {
            Listen(bus_->Get<LifeConsumedEvent>(LifeConsumedEvent::Topic),
                   [](const LifeConsumedEvent&) {});
            bus_->Publish(LifeConsumedEvent::Topic, std::string("not json"));
        },
        std::exception);
}

TEST(ApplicationEventBusRegistryTest, OneBusPerRegistrationIsSharedByEveryoneWhoResolvesIt) {
    // Comes before Register, so that the registration is made while this scope is in force.
    const ScopedDependencyRegistry registry;
    DependencyManager::Register<ApplicationEventBus, VantaApplicationEventBus>();
    // Compares pointers: both calls must give the same instance, or a publisher and a subscriber
    // that resolve the bus separately would never meet.
    EXPECT_EQ(DependencyManager::Resolve<ApplicationEventBus>(),
              DependencyManager::Resolve<ApplicationEventBus>());
}

}  // namespace
}  // namespace Norvale::Application

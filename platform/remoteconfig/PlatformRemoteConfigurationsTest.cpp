/*
 * Runs the whole service against a scripted HTTP route and also tests its parts alone: ReadAnswer,
 * the synced store and the setter of defaults. In the fixture, Service builds the service for a
 * route, Sync starts a request and pumps the host until the stream has ended, and Read looks a key
 * up through the service as the game would. The stream delivers on another thread, so its results
 * pass through an Outcome guarded by a lock. The failure tests first sync a known value, then
 * check that it outlives each failed answer.
 */
#include "core/json/JsonExceptions.h"
#include "platform/remoteconfig/ConfigurationErrors.h"
#include "platform/remoteconfig/InMemoryConfigurations.h"
#include "platform/remoteconfig/PlatformRemoteConfigurations.h"
#include "platform/remoteconfig/PlatformServicesExtensions.h"
#include "testing/NetworkTestHost.h"
#include "testing/ScopedCulture.h"
#include "testing/ScriptedRoute.h"
#include "toolkit/web/WebErrors.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace Norvale::Platform::RemoteConfigurations {
namespace {

using Domain::Configuration;
using Domain::PlatformType;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;

// What a stream did, written from whichever thread it delivered on.
struct Outcome {
    // Guards the fields below while the stream may still be delivering.
    std::mutex lock;
    int values = 0;
    std::exception_ptr error;
    bool completed = false;
    std::thread::id valueThread;

    // Takes the lock itself, so it must not be called with the lock held.
    bool Ended() {
        const std::lock_guard guard(lock);
        return completed || error;
    }
};

// Needs a non-null pointer, as std::rethrow_exception requires one; the tests assert that there is
// an error first. A class derived from E matches as well.
template <class E>
bool Is(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Gives "" for no error, so it can stand in an assertion's message whether or not the stream
// failed.
std::string Message(const std::exception_ptr& error) {
    if (!error) return "";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

class PlatformRemoteConfigurationsTest : public testing::Test {
  protected:
    // The route's World is part of the path, which keeps the requests of two routes on the same
    // host apart.
    std::string ApiUrl(const Testing::ScriptedRoute& route) const {
        return host_.Backend().Url("/pf/" + route.World());
    }

    // The service is bound to the first record it was made with, so a second call within a test
    // returns the same one even for another route.
    std::shared_ptr<RemoteConfigurationsService> Service(const Testing::ScriptedRoute& route) {
        return PlatformServicesExtensions::RemoteConfigurations(
            PlatformServices::With(ApiUrl(route), "QMV", Web::Client::ReactiveWebClient::Create()));
    }

    std::shared_ptr<Outcome> Sync(RemoteConfigurationsService& service,
                                  PlatformType platform = PlatformType::Android) {
        // Shared with the three callbacks, which hold it by value: one that runs after Sync has
        // given up waiting still writes to a live object.
        auto outcome = std::make_shared<Outcome>();
        auto handle = service.SyncConfigurations()
                          ->Execute("42", platform, "1.2.3", "ES", "rc")
                          .Subscribe(
                              [outcome](const Reactive::Unit&) {
                                  const std::lock_guard guard(outcome->lock);
                                  ++outcome->values;
                                  outcome->valueThread = std::this_thread::get_id();
                              },
                              [outcome](std::exception_ptr error) {
                                  const std::lock_guard guard(outcome->lock);
                                  outcome->error = error;
                              },
                              [outcome] {
                                  const std::lock_guard guard(outcome->lock);
                                  outcome->completed = true;
                              });
        // If the stream does not end in time this records a failure and goes on, and the caller
        // then sees an outcome with neither an error nor a completion.
        EXPECT_TRUE(host_.RunUntil([&] { return outcome->Ended(); }));
        handle->Dispose();
        return outcome;
    }

    Functional::Maybe::Maybe<std::string> Read(RemoteConfigurationsService& service,
                                               const std::string& key) {
        return service.GetConfiguration()->Execute(key).Select(&Configuration::AsString);
    }

    // Members are destroyed in reverse order: the route goes first, then the host it was built on,
    // and these two guards of the process-wide slots last.
    System::ScopedInstall<PlatformServices> keepRecord_{PlatformServices::Slot()};
    System::ScopedInstall<RemoteConfigurationsService> keepService_{
        PlatformServicesExtensions::Slot()};
    Testing::NetworkTestHost host_;
    Testing::ScriptedRoute route_{host_, "parameters-value"};
};

TEST_F(PlatformRemoteConfigurationsTest, PostsTheUsersRequestWithItsMembersInOrder) {
    auto service = Service(route_);
    ASSERT_TRUE(Sync(*service)->completed);
    ASSERT_TRUE(Sync(*service, PlatformType::Ios)->completed);

    const auto journal = route_.Journal();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0]["method"], "POST");
    EXPECT_EQ(journal[0]["path"], "/pf/" + route_.World() + "/games/QMV/users/42/parameters-value");
    // Compared as raw text, so the order of the members counts as well as their values.
    EXPECT_EQ(journal[0]["body"],
              R"({"version":"1.2.3","platform":"android","country":"ES","tag":"rc"})");
    EXPECT_EQ(journal[1]["body"],
              R"({"version":"1.2.3","platform":"ios","country":"ES","tag":"rc"})");
    bool json = false;
    for (const auto& header : journal[0]["headers"]) {
        // A prefix is enough, because a charset may follow the media type.
        if (header[0] == "Content-Type")
            json = header[1].get<std::string>().starts_with("application/json");
    }
    EXPECT_TRUE(json);
}

// The stream gives one unit, on a thread other than the test's, and the new values can be read as
// soon as it has ended.
TEST_F(PlatformRemoteConfigurationsTest, TheAnswerReplacesTheStoreOnAPoolThreadBeforeTheUnit) {
    route_.Answer(200, R"({"feature_lives":true,"count":3,"ratio":0.5,"name":"x"})");
    auto service = Service(route_);
    const auto outcome = Sync(*service);
    ASSERT_TRUE(outcome->completed) << Message(outcome->error);
    EXPECT_EQ(outcome->values, 1);
    // The test's own thread pumps the host while it waits, so a delivery there would show up as
    // the same id.
    EXPECT_NE(outcome->valueThread, std::this_thread::get_id());
    EXPECT_TRUE(service->GetConfiguration()->Execute("feature_lives").Value().AsBool());
    EXPECT_EQ(service->GetConfiguration()->Execute("count").Value().AsInt(), 3);
    EXPECT_EQ(Read(*service, "ratio"), ToMaybe(std::string("0.5")));
    // Keys compare exactly.
    EXPECT_EQ(Read(*service, "Feature_lives"), Nothing);
}

TEST_F(PlatformRemoteConfigurationsTest, ErrorStatusesFailWithTheBodyAndKeepTheStore) {
    route_.Answer(200, R"({"kept":"yes"})");
    auto service = Service(route_);
    ASSERT_TRUE(Sync(*service)->completed);

    // Takes both ends of the 4xx range, the start of the 5xx range and a status beyond it.
    for (const int status : {400, 404, 499, 500, 503, 600}) {
        // The raw string stops inside the JSON text, and the status and the closing quote and
        // brace are added: {"error":"refused 400"}.
        route_.Answer(status, R"({"error":"refused )" + std::to_string(status) + "\"}");
        const auto outcome = Sync(*service);
        ASSERT_TRUE(outcome->error) << status;
        EXPECT_TRUE(Is<Domain::Errors::UnableToSyncConfigurationsException>(outcome->error));
        EXPECT_EQ(Message(outcome->error),
                  "Cannot get client configuration, cause: {\"error\":\"refused " +
                      std::to_string(status) + "\"}");
        EXPECT_EQ(Read(*service, "kept"), ToMaybe(std::string("yes"))) << status;
    }
}

// A status of 200 does not make an answer good: the failure comes from reading it, before the
// store is touched, and so has the JSON reader's type and not the service's own.
TEST_F(PlatformRemoteConfigurationsTest, AnAnswerThatIsNoJsonObjectFailsAndKeepsTheStore) {
    route_.Answer(200, R"({"kept":"yes"})");
    auto service = Service(route_);
    ASSERT_TRUE(Sync(*service)->completed);

    // Other root kinds, text that is not JSON, an empty body, an object cut short, and a number
    // too large for a double.
    for (const char* body : {"[]", "[{\"a\":1}]", "\"text\"", "3", "null", "not json", "",
                             "{\"a\":1", "{\"a\":1e400}"}) {
        route_.Answer(200, body);
        const auto outcome = Sync(*service);
        ASSERT_TRUE(outcome->error) << body;
        EXPECT_TRUE(Is<Json::JsonReaderException>(outcome->error)) << body;
        EXPECT_EQ(Read(*service, "kept"), ToMaybe(std::string("yes"))) << body;
    }

    route_.Drop();
    const auto dropped = Sync(*service);
    ASSERT_TRUE(dropped->error);
    EXPECT_TRUE(Is<Web::Client::Error::NetworkException>(dropped->error));
    EXPECT_EQ(Read(*service, "kept"), ToMaybe(std::string("yes")));

    // Far beyond the game's parameters: cut off at the service's own limit, never parsed.
    route_.AnswerHuge(15'000'000);
    const auto huge = Sync(*service);
    ASSERT_TRUE(huge->error);
    EXPECT_TRUE(Is<Web::Client::Error::NetworkException>(huge->error));
    EXPECT_EQ(Read(*service, "kept"), ToMaybe(std::string("yes")));
}

TEST_F(PlatformRemoteConfigurationsTest, SyncedValuesWinOverDefaultsUntilAnAnswerLacksThem) {
    auto service = Service(route_);
    service->SetDefaultConfiguration()->Execute("volume", 7);
    // A second default for the same key replaces the first, so 8 is what remains.
    service->SetDefaultConfiguration()->Execute("volume", 8);
    service->SetDefaultConfiguration()->Execute("only_default", true);
    EXPECT_EQ(Read(*service, "volume"), ToMaybe(std::string("8")));

    route_.Answer(200, R"({"volume":"11","extra":1})");
    ASSERT_TRUE(Sync(*service)->completed);
    EXPECT_EQ(Read(*service, "volume"), ToMaybe(std::string("11")));
    // The sync replaces the synced store alone; a default whose key the answer lacks still shows.
    EXPECT_EQ(Read(*service, "only_default"), ToMaybe(std::string("True")));

    // An empty object is a valid answer that clears the synced values: "volume" falls back to its
    // default of 8, and "extra", which has none, is gone.
    route_.Answer(200, "{}");
    ASSERT_TRUE(Sync(*service)->completed);
    EXPECT_EQ(Read(*service, "volume"), ToMaybe(std::string("8")));
    EXPECT_EQ(Read(*service, "extra"), Nothing);
}

TEST_F(PlatformRemoteConfigurationsTest, TheServiceStaysBoundToTheFirstRecord) {
    auto first = Service(route_);
    Testing::ScriptedRoute other(host_, "parameters-value");
    auto second = Service(other);
    // Compares the pointers: the second call gives back the first service and does not use the
    // other route's record.
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->Services()->ApiUrl(), ApiUrl(route_));
    EXPECT_EQ(first->SyncConfigurations(), second->SyncConfigurations());

    ASSERT_TRUE(Sync(*second)->completed);
    // The request made through the second pointer arrives at the first route, which shows the
    // binding at work and not just equal addresses.
    EXPECT_EQ(route_.Journal().size(), 1u);
    EXPECT_EQ(other.Journal().size(), 0u);
}

TEST(PlatformServicesExtensionsTest, TheFirstCallNeedsARecord) {
    // Must come before the reset, so that the slot is under guard when the test empties it.
    System::ScopedInstall keep(PlatformServicesExtensions::Slot());
    // With a service already in the slot the null record might go unnoticed, so the slot has to be
    // empty for this call.
    PlatformServicesExtensions::Slot().ResetForTests();
    EXPECT_THROW(PlatformServicesExtensions::RemoteConfigurations(nullptr),
                 System::ArgumentNullException);
}

// The numbers sit at the edges between kinds: "max" is the largest signed 64-bit integer and "u"
// the largest unsigned one, while "big" fits neither and becomes a double, rounded to 17 digits. A
// whole 3.0 loses its fraction and reads "3", and the string "1,5" stays as it is.
TEST(ReadAnswerTest, EveryJsonKindBecomesItsText) {
    const auto configurations = Infrastructure::PlatformRemoteConfigurations::ReadAnswer(
        R"({"s":"text","empty":"","t":true,"f":false,"i":3,"n":-7,"max":9223372036854775807,)"
        R"("u":18446744073709551615,"d":0.5,"neg":-2.25,"whole":3.0,"e":1e300,"z":null,)"
        R"("o":{"a":[1,{"b":null}]},"a":[],"big":123456789012345678901234567890,"s2":"1,5"})");
    const std::vector<std::pair<std::string, std::string>> expected{
        {"s", "text"},
        {"empty", ""},
        {"t", "True"},
        {"f", "False"},
        {"i", "3"},
        {"n", "-7"},
        {"max", "9223372036854775807"},
        {"u", "18446744073709551615"},
        {"d", "0.5"},
        {"neg", "-2.25"},
        {"whole", "3"},
        {"e", "1e+300"},
        {"z", ""},
        {"o", R"({"a":[1,{"b":null}]})"},
        {"a", "[]"},
        {"big", "1.2345678901234568e+29"},
        {"s2", "1,5"},
    };
    // An assertion that stops the test, because the loop below indexes both lists by the expected
    // size.
    ASSERT_EQ(configurations.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(configurations[i].Key(), expected[i].first);
        EXPECT_EQ(configurations[i].AsString(), expected[i].second) << expected[i].first;
    }
}

// Shows both halves of the agreement: the fraction is written with a comma and reads back as the
// same number under the same culture. The integer gets no group separator.
TEST(ReadAnswerTest, NumbersWithAFractionAreWrittenInTheDeviceCulture) {
    Testing::ScopedCulture culture("de-DE");
    const auto configurations =
        Infrastructure::PlatformRemoteConfigurations::ReadAnswer(R"({"d":1234.5,"i":1234})");
    EXPECT_EQ(configurations[0].AsString(), "1234,5");
    EXPECT_EQ(configurations[0].AsDouble(), 1234.5);
    EXPECT_EQ(configurations[1].AsString(), "1234");
}

// 100 nested arrays pass and 200 are refused, so the test holds for a reader's bound between the
// two.
TEST(ReadAnswerTest, DeepNestingWithinTheReadersBoundIsKeptAsText) {
    const std::string nested = std::string(100, '[') + std::string(100, ']');
    const auto configurations =
        Infrastructure::PlatformRemoteConfigurations::ReadAnswer("{\"deep\":" + nested + "}");
    EXPECT_EQ(configurations[0].AsString(), nested);

    const std::string tooDeep = std::string(200, '[') + std::string(200, ']');
    EXPECT_THROW(
        Infrastructure::PlatformRemoteConfigurations::ReadAnswer("{\"deep\":" + tooDeep + "}"),
        Json::JsonReaderException);
}

// "a" is gone because a Put does not merge with what was there, and "c" holds "4" because entries
// go in by list order.
TEST(InMemoryConfigurationsTest, PutReplacesEverythingAndALaterDuplicateWins) {
    Domain::InMemoryConfigurations store;
    store.Put({Configuration("a", "1"), Configuration("b", "2")});
    store.Put({Configuration("c", "3"), Configuration("c", "4")});
    EXPECT_EQ(store.Get("a"), Nothing);
    EXPECT_EQ(store.Get("c").Select(&Configuration::AsString), ToMaybe(std::string("4")));
}

TEST(SetDefaultConfigurationTest, ADefaultIsItsValuesTextWithFractionsInTheDeviceCulture) {
    Testing::ScopedCulture culture("de-DE");
    auto defaults = std::make_shared<Domain::InMemoryDefaultConfigurations>();
    Actions::SetDefaultConfiguration setDefault(defaults);
    setDefault.Execute("ratio", 2.5);
    // Goes through the float form: widened to a double first, 0.1f would be written as
    // "0,10000000149011612".
    setDefault.Execute("single", 0.1f);
    setDefault.Execute("on", true);
    setDefault.Execute("count", 3);
    // A string literal converts to bool more readily than to std::string, so without an overload
    // of its own it could end up stored as "True".
    setDefault.Execute("name", "Racer");
    setDefault.Execute("text", std::string("x y"));
    // The return type is deduced as a plain std::string, so the text is copied before the
    // temporary it came from is gone.
    const auto text = [&](const char* key) { return defaults->Get(key).Value().AsString(); };
    EXPECT_EQ(text("ratio"), "2,5");
    EXPECT_EQ(defaults->Get("ratio").Value().AsDouble(), 2.5);
    EXPECT_EQ(text("single"), "0,1");
    EXPECT_EQ(text("on"), "True");
    EXPECT_EQ(text("count"), "3");
    EXPECT_EQ(text("name"), "Racer");
    EXPECT_EQ(text("text"), "x y");
}

}  // namespace
}  // namespace Norvale::Platform::RemoteConfigurations

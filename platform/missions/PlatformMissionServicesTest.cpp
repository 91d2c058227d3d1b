/*
 * Runs the platform's mission services against a local test back-end, from request to parsed
 * answer. Most tests script one answer on the route, run a service's stream to its end and compare
 * the route's journal with what should have been sent. They cover the wire format, the delivering
 * thread, the mapping of statuses to exceptions, unreadable bodies, escaping of ids and sending
 * once per subscription. The last test scripts nothing and lets the back-end's own missions
 * answer, so its steps depend on one another.
 */
#include "core/json/JsonErrors.h"
#include "core/json/JsonExceptions.h"
#include "platform/missions/MissionErrors.h"
#include "platform/missions/PlatformMissionServices.h"
#include "testing/MissionsTestSupport.h"
#include "testing/NetworkTestHost.h"
#include "testing/ScriptedRoute.h"
#include "toolkit/web/WebErrors.h"

#include <gtest/gtest.h>

#include <functional>

namespace Norvale::Platform::Missions::Infrastructure {
namespace {

using Domain::MissionNotActiveException;
using Domain::MissionNotCompletedException;
using Domain::MissionNotDisposableException;
using Domain::MissionNotFoundException;
using Domain::Status;
using Testing::Missions::Describe;
using Testing::Missions::Is;
using Testing::Missions::MissionJson;
using Testing::Missions::Observe;
using Testing::Missions::Outcome;

// A list holding the single mission m1, for tests where the answer must be readable but its
// details do not matter.
const std::string Missions = R"({"missions":[)" + MissionJson("m1") + "]}";

class PlatformMissionServicesTest : public testing::Test {
  protected:
    // The route's World keeps this fixture's requests under a base path of their own.
    std::string ApiUrl() const { return host_.Backend().Url("/pf/" + route_.World()); }
    // Gives the full path the back-end should see for game QMV and user 42; "/m1/claim" yields
    // "/pf/<world>/games/QMV/users/42/missions/m1/claim".
    std::string PathOf(const std::string& rest) const {
        return "/pf/" + route_.World() + "/games/QMV/users/42/missions" + rest;
    }

    // Subscribes and pumps the host until the stream completes or fails. The pumping matters
    // because the web client delivers on this thread. If the stream does not end, the expectation
    // fails and the outcome so far is returned.
    template <class T>
    std::shared_ptr<Outcome<T>> Run(const Reactive::Observable<T>& stream) {
        Reactive::DisposablePtr subscription;
        auto outcome = Observe(stream, subscription);
        EXPECT_TRUE(host_.RunUntil([&] { return outcome->Ended(); }));
        subscription->Dispose();
        return outcome;
    }

    // Runs a stream and reduces it to its error, null on success. Results of different types
    // thereby fit the one function signature used in the case tables.
    template <class T>
    std::exception_ptr RunOn(const Reactive::Observable<T>& stream, bool& poolThread) {
        const auto outcome = Run(stream);
        // Stays false when no thread was recorded, so poolThread is true only for a delivery seen
        // on another thread.
        poolThread = outcome->thread && *outcome->thread != std::this_thread::get_id();
        if (!outcome->error) {
            // A successful operation gives exactly one value, be it a list, a mission or a unit,
            // and then completes.
            EXPECT_EQ(outcome->values.size(), 1u);
            EXPECT_TRUE(outcome->completed);
        }
        return outcome->error;
    }

    // Declared before host_, so it is destroyed after it.
    const std::shared_ptr<Web::Client::IWebClient> web_ = Web::Client::ReactiveWebClient::Create();
    Norvale::Testing::NetworkTestHost host_;
    Norvale::Testing::ScriptedRoute route_{host_, "missions"};
};

TEST_F(PlatformMissionServicesTest, EveryRequestGoesOutAsThePlatformReadsIt) {
    struct Case {
        // Builds the service and runs it when called, not when the table is made, so the scripted
        // answer is in place by then.
        std::function<std::exception_ptr(bool&)> run;
        const char* answer;
        const char* method;
        std::string path;
        std::string query;
        std::string body;
        bool onPool;
    };
    // The table keeps raw c_str() pointers, so these two strings must stay alive and unchanged
    // until the loop is over.
    const std::string missions = Missions;
    const std::string mission = MissionJson("m1", "CLAIMED");
    const Case cases[] = {
        {[&](bool& pool) {
             // Mixed case goes in and upper case comes out. The journal keeps the query as sent,
             // with the comma still encoded as %2C.
             return RunOn(PlatformGetMissionsService(ApiUrl(), "QMV", web_)
                              .GetMissions("42", {"active", "Completed"}),
                          pool);
         },
         missions.c_str(), "GET", PathOf(""), "status=ACTIVE%2CCOMPLETED", "", true},
        {[&](bool& pool) {
             // An empty status list must leave no "status=" behind.
             return RunOn(PlatformGetMissionsService(ApiUrl(), "QMV", web_).GetMissions("42", {}),
                          pool);
         },
         missions.c_str(), "GET", PathOf(""), "", "", true},
        {[&](bool& pool) {
             return RunOn(PlatformGetOrCreateMissionsService(ApiUrl(), "QMV", web_)
                              .GetOrCreateMissions("42", 3, {"daily", "cars"}, true),
                          pool);
         },
         missions.c_str(), "POST", PathOf(""), "",
         R"({"quantity":3,"tags":["daily","cars"],"strictTag":true})", true},
        {[&](bool& pool) {
             return RunOn(
                 PlatformGetMissionsStatusService(ApiUrl(), "QMV", web_).GetMissionsStatus("42", 3),
                 pool);
         },
         R"({"missionsStatus":{"newMissions":1,"claimableMissions":0}})", "GET", PathOf("/status"),
         "quantity=3", "", true},
        {[&](bool& pool) {
             return RunOn(PlatformClaimMissionService(ApiUrl(), "QMV", web_).Claim("42", "m1"),
                          pool);
         },
         mission.c_str(), "PUT", PathOf("/m1/claim"), "", "", true},
        {[&](bool& pool) {
             return RunOn(PlatformDiscardMissionService(ApiUrl(), "QMV", web_).Discard("42", "m1"),
                          pool);
         },
         mission.c_str(), "PUT", PathOf("/m1/discard"), "", "", true},
        {[&](bool& pool) {
             // The answer is deliberately not JSON: reset has to succeed without reading it.
             return RunOn(PlatformResetMissionService(ApiUrl(), "QMV", web_).Reset("42", "m1"),
                          pool);
         },
         "not a body anyone reads", "PUT", PathOf("/m1/reset"), "", "", false},
        {[&](bool& pool) {
             // An array would be refused where an object is expected, so "[]" shows that the
             // event's answer is not parsed either. The null parameters become {} in the body.
             return RunOn(PlatformSendMissionEvent(ApiUrl(), "QMV", web_)
                              .SendMissionEvent("42", Domain::MissionEvent("race_won", nullptr)),
                          pool);
         },
         "[]", "PUT", PathOf("/updates"), "", R"({"eventId":"race_won","parameters":{}})", false},
    };
    std::size_t sent = 0;
    for (const auto& c : cases) {
        route_.Answer(200, c.answer);
        bool pool = false;
        const auto error = c.run(pool);
        // Stops at the first failure, since the journal count for the later cases would no longer
        // be reliable.
        ASSERT_FALSE(error) << c.path << ": " << Describe(error);
        EXPECT_EQ(pool, c.onPool) << c.path;
        const auto journal = route_.Journal();
        // The journal grows over the whole loop. Counting up here checks that the case sent
        // exactly one request and makes back() the right entry.
        ASSERT_EQ(journal.size(), ++sent) << c.path;
        const auto& request = journal.back();
        EXPECT_EQ(request["method"], c.method) << c.path;
        EXPECT_EQ(request["path"], c.path);
        EXPECT_EQ(request["query"], c.query) << c.path;
        EXPECT_EQ(request["body"], c.body) << c.path;
    }
}

TEST_F(PlatformMissionServicesTest, AnswersBecomeTheLibrarysValues) {
    // Covers two readings of a status: "active" is matched whatever its case, while "Running",
    // which is no known status, falls back to WAITING.
    route_.Answer(200, R"({"missions":[)" + MissionJson("m1", "active", 1) + "," +
                           MissionJson("m2", "Running") + "]}");
    const auto listed =
        Run(PlatformGetMissionsService(ApiUrl(), "QMV", web_).GetMissions("42", {}));
    ASSERT_EQ(listed->values.size(), 1u) << Describe(listed->error);
    const auto& missions = listed->values[0];
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[0].Id(), "m1");
    EXPECT_EQ(missions[0].Status(), Status::ACTIVE);
    EXPECT_EQ(missions[0].Progress(), 1);
    EXPECT_EQ(missions[0].StartTime(), System::DateTime(2026, 3, 1, 10, 0, 0));
    EXPECT_EQ(missions[1].Status(), Status::WAITING);

    route_.Answer(200, R"({"missionsStatus":{"newMissions":2,"claimableMissions":1}})");
    const auto counts =
        Run(PlatformGetMissionsStatusService(ApiUrl(), "QMV", web_).GetMissionsStatus("42", 3));
    ASSERT_EQ(counts->values.size(), 1u) << Describe(counts->error);
    // The first argument is the number of new missions and the second the number of claimable
    // ones, so swapped fields would be noticed.
    EXPECT_EQ(counts->values[0], Domain::MissionStatus(2, 1));
}

TEST_F(PlatformMissionServicesTest, PlatformStatusesBecomeMissionErrorsWhereMapped) {
    // These lambdas make a new service per call, so no case can depend on an earlier one.
    const auto claim = [&](bool& pool) {
        return RunOn(PlatformClaimMissionService(ApiUrl(), "QMV", web_).Claim("42", "m1"), pool);
    };
    const auto discard = [&](bool& pool) {
        return RunOn(PlatformDiscardMissionService(ApiUrl(), "QMV", web_).Discard("42", "m1"),
                     pool);
    };
    const auto reset = [&](bool& pool) {
        return RunOn(PlatformResetMissionService(ApiUrl(), "QMV", web_).Reset("42", "m1"), pool);
    };
    const auto list = [&](bool& pool) {
        return RunOn(PlatformGetMissionsService(ApiUrl(), "QMV", web_).GetMissions("42", {}), pool);
    };
    const auto send = [&](bool& pool) {
        return RunOn(PlatformSendMissionEvent(ApiUrl(), "QMV", web_)
                         .SendMissionEvent("42", Domain::MissionEvent("race_won", nullptr)),
                     pool);
    };
    using Check = bool (*)(const std::exception_ptr&);
    // Makes a check that passes only for an HttpWebResponseError with the given status. A mission
    // exception, or any other type, lands in the catch-all and fails it.
    const auto http = [](int status) {
        return [status](const std::exception_ptr& error) {
            try {
                // An exception_ptr cannot be inspected directly, so it is thrown again and caught
                // by type. The pointer must not be null, which means that an operation that
                // wrongly succeeds would break this precondition.
                std::rethrow_exception(error);
            } catch (const Web::Client::Error::HttpWebResponseError& failure) {
                return failure.StatusCode() == status;
            } catch (...) {
                return false;
            }
        };
    };
    struct Case {
        const char* name;
        std::function<std::exception_ptr(bool&)> run;
        int status;
        std::function<bool(const std::exception_ptr&)> expected;
    };
    // Pairs mapped statuses with unmapped ones for the same operation. For example, 602 is a
    // mission error for discard and reset but stays an HTTP error for claim, and 601 stays one for
    // the list.
    const Case cases[] = {
        {"claim", claim, 601, Check(&Is<MissionNotFoundException>)},
        {"claim", claim, 604, Check(&Is<MissionNotCompletedException>)},
        {"claim", claim, 602, http(602)},
        {"claim", claim, 603, http(603)},
        {"claim", claim, 500, http(500)},
        {"discard", discard, 601, Check(&Is<MissionNotFoundException>)},
        {"discard", discard, 602, Check(&Is<MissionNotActiveException>)},
        {"discard", discard, 603, Check(&Is<MissionNotDisposableException>)},
        {"discard", discard, 604, http(604)},
        {"reset", reset, 601, Check(&Is<MissionNotFoundException>)},
        {"reset", reset, 602, Check(&Is<MissionNotActiveException>)},
        {"reset", reset, 603, http(603)},
        {"reset", reset, 404, http(404)},
        {"list", list, 601, http(601)},
        {"send", send, 604, http(604)},
    };
    std::size_t sent = 0;
    for (const auto& c : cases) {
        route_.Answer(c.status, "{}");
        bool pool = false;
        const auto error = c.run(pool);
        EXPECT_TRUE(c.expected(error)) << c.name << " " << c.status << ": " << Describe(error);
        // Sent once: nothing retries.
        EXPECT_EQ(route_.Journal().size(), ++sent) << c.name << " " << c.status;
    }

    // With the connection dropped there is no status to map, so the network error has to come
    // through the mappings untouched.
    route_.Drop();
    bool pool = false;
    EXPECT_TRUE(Is<Web::Client::Error::NetworkException>(claim(pool)));
}

TEST_F(PlatformMissionServicesTest, AnswersThatCannotBeReadFailWithTheJsonLayersErrors) {
    const auto claim = [&] {
        // These helpers return the error alone; a null would mean that an unreadable answer had
        // been accepted.
        return Run(PlatformClaimMissionService(ApiUrl(), "QMV", web_).Claim("42", "m1"))->error;
    };
    const auto list = [&] {
        return Run(PlatformGetOrCreateMissionsService(ApiUrl(), "QMV", web_)
                       .GetOrCreateMissions("42", 1, {}, false))
            ->error;
    };
    const auto counts = [&] {
        return Run(PlatformGetMissionsStatusService(ApiUrl(), "QMV", web_)
                       .GetMissionsStatus("42", 1))
            ->error;
    };
    const std::function<std::exception_ptr()> operations[] = {claim, list, counts};
    // The bodies fail at different depths: most are not JSON objects or not JSON at all, while the
    // last is a valid object whose list holds a number. Claim and counts fail on that one as well,
    // because the fields they need are absent.
    for (const char* body :
         {"[]", "[{}]", "\"text\"", "3", "null", "", "not json", "{\"a\":", "{\"missions\":[1]}"}) {
        for (const auto& run : operations) {
            route_.Answer(200, body);
            const auto error = run();
            // Two types are accepted because a malformed body and a missing field are reported
            // differently.
            EXPECT_TRUE(Is<Json::JsonException>(error) ||
                        Is<Json::Errors::ObjectNotFoundException>(error))
                << body << ": " << Describe(error);
        }
    }
    // An empty object passes the check for an object, so the failure must come from the first
    // required field.
    for (const auto& run : operations) {
        route_.Answer(200, "{}");
        EXPECT_TRUE(Is<Json::Errors::ObjectNotFoundException>(run()));
    }
    // Here the field is present but is an object where an array is needed, which is a different
    // error from a missing one.
    route_.Answer(200, R"({"missions":{}})");
    EXPECT_TRUE(Is<Json::Errors::InvalidObjectTypeException>(list()));
    // Deep nesting is refused by the reader, not by the stack.
    route_.Answer(200, std::string(100000, '[') + std::string(100000, ']'));
    EXPECT_TRUE(Is<Json::JsonReaderException>(claim()));
}

TEST_F(PlatformMissionServicesTest, AMissionIdStaysOnePathSegment) {
    // Holds characters that would otherwise end the path, start a query or fragment, or look like
    // an escape.
    const std::string id = "a/b?c#d%e f";
    route_.Answer(200, MissionJson(id, "CLAIMED"));
    const auto outcome = Run(PlatformClaimMissionService(ApiUrl(), "QMV", web_).Claim("42", id));
    ASSERT_EQ(outcome->values.size(), 1u) << Describe(outcome->error);
    EXPECT_EQ(outcome->values[0].Id(), id);
    const auto journal = route_.Journal();
    ASSERT_EQ(journal.size(), 1u);
    // The journal shows the path decoded, so the id reappears as written. The empty query below
    // proves that its question mark did not start one.
    EXPECT_EQ(journal[0]["path"], PathOf("/" + id + "/claim"));
    EXPECT_EQ(journal[0]["query"], "");
}

TEST_F(PlatformMissionServicesTest, NothingIsSentBeforeASubscriptionAndEachOneSendsAgain) {
    route_.Answer(200, "{}");
    PlatformSendMissionEvent service(ApiUrl(), "QMV", web_);
    const auto parameters = std::make_shared<Parameters>(Parameters{{"track", "2"}});
    const auto send = service.SendMissionEvent("42", Domain::MissionEvent("race_won", parameters));
    // Making the stream must send nothing; the request belongs to the subscription.
    EXPECT_TRUE(route_.Journal().empty());
    ASSERT_TRUE(Run(send)->completed);
    // The same stream object is run again, and the journal must then hold two requests, the second
    // with its body complete.
    ASSERT_TRUE(Run(send)->completed);
    const auto journal = route_.Journal();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[1]["body"], R"({"eventId":"race_won","parameters":{"track":"2"}})");
}

// The back-end's own missions, as the game meets them: made on demand, advanced by events,
// claimed once complete.
TEST_F(PlatformMissionServicesTest, TheBackEndsMissionsFollowTheirEvents) {
    // No answer is scripted in this test, so the back-end keeps real state between the calls and
    // their order matters.
    PlatformGetOrCreateMissionsService getOrCreate(ApiUrl(), "QMV", web_);
    PlatformSendMissionEvent send(ApiUrl(), "QMV", web_);
    PlatformClaimMissionService claim(ApiUrl(), "QMV", web_);
    PlatformDiscardMissionService discard(ApiUrl(), "QMV", web_);
    PlatformGetMissionsStatusService counts(ApiUrl(), "QMV", web_);

    const auto made = Run(getOrCreate.GetOrCreateMissions("42", 1, {"daily"}, false));
    ASSERT_EQ(made->values.size(), 1u) << Describe(made->error);
    ASSERT_EQ(made->values[0].size(), 1u);
    // A copy, so its id and definition remain at hand through the later calls.
    const auto mission = made->values[0][0];
    EXPECT_TRUE(mission.IsActive());
    EXPECT_EQ(mission.Progress(), 0);
    // Asking again gives the same mission.
    const auto again = Run(getOrCreate.GetOrCreateMissions("42", 1, {"daily"}, false));
    ASSERT_EQ(again->values.size(), 1u);
    EXPECT_EQ(again->values[0][0].Id(), mission.Id());

    const auto raceWon = Domain::MissionEvent("race_won", nullptr);
    // Sends one event fewer than the task needs and checks after each that a claim is still
    // refused. With a quantity of 3 the loop sends two, and the event after it is the third. With
    // a quantity of 1 the loop does not run.
    for (int race = 1; race < mission.Definition()->GetTaskQuantity(); ++race) {
        ASSERT_TRUE(Run(send.SendMissionEvent("42", raceWon))->completed);
        EXPECT_TRUE(Is<MissionNotCompletedException>(Run(claim.Claim("42", mission.Id()))->error));
    }
    ASSERT_TRUE(Run(send.SendMissionEvent("42", raceWon))->completed);
    const auto status = Run(counts.GetMissionsStatus("42", 1));
    ASSERT_EQ(status->values.size(), 1u);
    // The completed mission now counts as claimable and no longer as new.
    EXPECT_EQ(status->values[0], Domain::MissionStatus(0, 1));

    const auto claimed = Run(claim.Claim("42", mission.Id()));
    ASSERT_EQ(claimed->values.size(), 1u) << Describe(claimed->error);
    EXPECT_TRUE(claimed->values[0].HasBeenClaimed());
    // Claiming ended the mission's active state, so discarding it is refused with status 602.
    EXPECT_TRUE(Is<MissionNotActiveException>(Run(discard.Discard("42", mission.Id()))->error));
    EXPECT_TRUE(Is<MissionNotFoundException>(Run(claim.Claim("42", "unknown"))->error));
    // The id exists but belongs to user 42, so for user 7 it is simply not found.
    EXPECT_TRUE(Is<MissionNotFoundException>(Run(claim.Claim("7", mission.Id()))->error));
}

}  // namespace
}  // namespace Norvale::Platform::Missions::Infrastructure

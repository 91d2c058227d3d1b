/*
 * Checks the reading and writing of mission JSON against literal texts. MissionText wraps one
 * fixed definition into a mission, and the tests vary it through the status and start time
 * arguments or by swapping pieces with Replaced. FailureOf turns an exception into a text that can
 * be compared, and Testing::ErrorsLoggedDuring captures log messages, so a fallback to WAITING is
 * checked together with its message. Many expectations and replacements quote the shared text
 * exactly, so a change to it has to be carried through the tests.
 */
#include "core/json/JsonErrors.h"
#include "core/json/JsonExceptions.h"
#include "platform/missions/MissionExtensions.h"
#include "testing/LoggedErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Norvale::Platform::Missions::Infrastructure {
namespace {

using Domain::Status;
using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
namespace Extensions = MissionExtensions;

// The second reward spells its names in another letter case and has an additional member, so each
// test that reads this text also exercises the lenient reading of rewards. The task uses exact
// names, since an unknown member there would fail the read.
constexpr const char* DefinitionText =
    R"({"id":"win-races","title":"Win","description":"Win 3 races","tags":["daily","cars"],)"
    R"("rewards":[{"type":"coins","amount":100},{"TYPE":"gems","Amount":2,"extra":true}],)"
    R"("cooldown":60,"isDisposable":true,)"
    R"("task":{"eventId":"race_won","parameters":{"track":"2"},"quantity":3}})";

// Both arguments are pasted in as raw JSON. A status name must therefore bring its own quotes,
// while null or 3 without quotes gives a JSON null or number. The same holds for the start time,
// where a quoted date makes a value of the wrong kind.
std::string MissionText(const std::string& status = R"("ACTIVE")",
                        const std::string& startTime = "86400000") {
    return std::string(R"({"id":"m1","definition":)") + DefinitionText + R"(,"status":)" + status +
           R"(,"progress":1,"startTime":)" + startTime + "}";
}

Json::JsonObject Object(const std::string& text) {
    return Json::JsonObject::FromJson(text);
}

TEST(MissionExtensionsTest, ReadsAMissionsListInOrder) {
    // The two missions differ in status and start time only, which is what shows that the array's
    // order is kept. The second also has its status in lower case.
    const auto missions = Extensions::ToMissions(Object(R"({"missions":[)" + MissionText() + "," +
                                                        MissionText(R"("completed")", "0") + "]}"));
    ASSERT_EQ(missions.size(), 2u);
    const auto& first = missions[0];
    EXPECT_EQ(first.Id(), "m1");
    EXPECT_EQ(first.Status(), Status::ACTIVE);
    EXPECT_EQ(first.Progress(), 1);
    // 86400000 is 24 * 60 * 60 * 1000, one day in milliseconds, hence the second of January.
    EXPECT_EQ(first.StartTime(), System::DateTime(1970, 1, 2, 0, 0, 0, System::DateTimeKind::Utc));
    // The kind has a check of its own, so the test does not depend on whether DateTime equality
    // takes it into account.
    EXPECT_EQ(first.StartTime().Kind(), System::DateTimeKind::Utc);
    EXPECT_EQ(missions[1].Status(), Status::COMPLETED);
    EXPECT_EQ(missions[1].StartTime(), System::DateTime::UnixEpoch());

    const auto& definition = *first.Definition();
    EXPECT_EQ(definition.Id(), "win-races");
    EXPECT_EQ(definition.Title(), "Win");
    EXPECT_EQ(definition.Description(), "Win 3 races");
    EXPECT_EQ(*definition.Tags(), (std::vector<std::string>{"daily", "cars"}));
    // The gems entry was written with "TYPE" and "Amount"; both are recognised and "extra" leaves
    // no trace.
    EXPECT_EQ(*definition.Reward(), (std::vector<Domain::Reward>{{"coins", 100}, {"gems", 2}}));
    EXPECT_EQ(definition.Cooldown(), 60);
    EXPECT_TRUE(definition.IsDisposable());
    EXPECT_EQ(definition.Task().EventId(), "race_won");
    EXPECT_EQ(*definition.Task().Parameters(), (Parameters{{"track", "2"}}));
    EXPECT_EQ(definition.GetTaskQuantity(), 3);
    // Each read makes new lists.
    EXPECT_NE(missions[0].Definition()->Tags(), missions[1].Definition()->Tags());

    // An empty array is a valid answer and gives an empty list, unlike a missing "missions"
    // member, which throws.
    EXPECT_TRUE(Extensions::ToMissions(Object(R"({"missions":[]})")).empty());
}

TEST(MissionExtensionsTest, StartTimesCountMillisecondsFrom1970) {
    const auto epoch = System::DateTime::UnixEpoch(System::DateTimeKind::Utc);
    // The value -1 lies before the epoch and so covers negative counts. The loop variable is 64
    // bits wide because 20000 days come to 1728000000000 milliseconds, far beyond 32 bits.
    for (const std::int64_t days : {0, 1, 2, 365, 20000, -1}) {
        const auto mission = Extensions::ToMission(
            Object(MissionText("\"ACTIVE\"", std::to_string(days * 86400000))));
        EXPECT_EQ(mission.StartTime(), epoch.AddDays(days)) << days;
    }
    // The count is 20513 days and 10 hours after the epoch plus 123 milliseconds, so this also
    // shows that the fraction of a second survives.
    EXPECT_EQ(Extensions::ToMission(Object(MissionText("\"ACTIVE\"", "1772359200123"))).StartTime(),
              System::DateTime(2026, 3, 1, 10, 0, 0).AddMilliseconds(123));
    // The years 1 and 9999 hold; a step beyond either is refused, never wrapped.
    EXPECT_EQ(
        Extensions::ToMission(Object(MissionText("\"ACTIVE\"", "-62135596800000"))).StartTime(),
        System::DateTime::MinValue());
    EXPECT_EQ(Extensions::ToMission(Object(MissionText("\"ACTIVE\"", "253402300799999")))
                  .StartTime()
                  .Year(),
              9999);
    // Each value lies one millisecond outside a bound accepted above.
    for (const char* beyond : {"-62135596800001", "253402300800000"}) {
        EXPECT_THROW(Extensions::ToMission(Object(MissionText("\"ACTIVE\"", beyond))),
                     Json::Errors::InvalidObjectTypeException)
            << beyond;
    }
}

TEST(MissionExtensionsTest, StatusTextsReadByNameOrNumberAndLogTheRest) {
    struct Case {
        Maybe<std::string> text;
        Status status;
        // Null when the text must be read without logging an error.
        const char* logged;
    };
    // The numeric cases cover three paths: "2" and " 4 " name a status, the latter after trimming;
    // "7" and "-1" fit in 64 bits but name none; and the 23-digit number does not fit at all. In
    // the line break case the expected message holds a backslash followed by an n, not a real line
    // break.
    const Case cases[] = {
        {ToMaybe(std::string("ACTIVE")), Status::ACTIVE, nullptr},
        {ToMaybe(std::string("active")), Status::ACTIVE, nullptr},
        {ToMaybe(std::string("Claimed")), Status::CLAIMED, nullptr},
        {ToMaybe(std::string("discarded")), Status::DISCARDED, nullptr},
        {ToMaybe(std::string("waiting")), Status::WAITING, nullptr},
        {ToMaybe(std::string("2")), Status::COMPLETED, nullptr},
        {ToMaybe(std::string(" 4 ")), Status::DISCARDED, nullptr},
        {ToMaybe(std::string("Running")), Status::WAITING,
         "'Running' is not a member of the Status enumeration."},
        {ToMaybe(std::string("")), Status::WAITING,
         "'' is not a member of the Status enumeration."},
        {Nothing, Status::WAITING, "'' is not a member of the Status enumeration."},
        {ToMaybe(std::string("ACTIVE,COMPLETED")), Status::WAITING,
         "'ACTIVE,COMPLETED' is not a member of the Status enumeration."},
        {ToMaybe(std::string("act\nive")), Status::WAITING,
         "'act\\nive' is not a member of the Status enumeration."},
        {ToMaybe(std::string("7")), Status::WAITING,
         "7 is not an underlying value of the Status enumeration."},
        {ToMaybe(std::string("-1")), Status::WAITING,
         "-1 is not an underlying value of the Status enumeration."},
        {ToMaybe(std::string("99999999999999999999999")), Status::WAITING,
         "99999999999999999999999 is not an underlying value of the Status enumeration."},
    };
    for (const auto& c : cases) {
        Status status{};
        // The lambda writes status by reference, so the result and the messages come from the same
        // call.
        const auto errors =
            Testing::ErrorsLoggedDuring([&] { status = Extensions::TryParseToStatus(c.text); });
        const std::string name = c.text.OrElse(std::string("null"));
        EXPECT_EQ(status, c.status) << name;
        if (c.logged) {
            // ElementsAre asks for exactly this one message, so logging the same problem twice
            // would fail too.
            EXPECT_THAT(errors, testing::ElementsAre(c.logged)) << name;
        } else {
            EXPECT_THAT(errors, testing::IsEmpty()) << name;
        }
    }

    // In an answer: a JSON null, a number and an unknown name.
    const auto logged = Testing::ErrorsLoggedDuring([] {
        EXPECT_EQ(Extensions::ToMission(Object(MissionText("null"))).Status(), Status::WAITING);
        EXPECT_EQ(Extensions::ToMission(Object(MissionText("3"))).Status(), Status::CLAIMED);
        EXPECT_EQ(Extensions::ToMission(Object(MissionText(R"("Running")"))).Status(),
                  Status::WAITING);
    });
    // Three missions were read but two messages are expected: the unquoted 3 is read as the text
    // "3", names CLAIMED and logs nothing.
    EXPECT_THAT(logged,
                testing::ElementsAre("'' is not a member of the Status enumeration.",
                                     "'Running' is not a member of the Status enumeration."));
}

template <class E>
std::string FailureOf(const std::string& text,
                      Domain::MissionList (*read)(const Json::JsonObject&)) {
    // The handler for E must come before the general one, since handlers are tried in order. Any
    // other exception gives a text starting with "other failure: ", which equals no member name,
    // so an error of the wrong type fails the comparison and shows its message.
    try {
        read(Object(text));
    } catch (const E& error) {
        return error.Key();
    } catch (const std::exception& other) {
        return std::string("other failure: ") + other.what();
    }
    return "no failure";
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // Only the first occurrence is replaced. If the piece is absent, the expectation records which
    // one it was, and replace then throws std::out_of_range for npos, so a case cannot go on with
    // unchanged text.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(MissionExtensionsTest, MissingOrMistypedMembersFailNamingTheMember) {
    const auto missions = [](const std::string& mission) {
        return R"({"missions":[)" + mission + "]}";
    };
    const std::string good = MissionText();
    struct Case {
        std::string text;
        const char* member;
        // Chooses the expected exception: ObjectNotFoundException if true,
        // InvalidObjectTypeException if false.
        bool missing;
    };
    // 4294967297 is 2^32 + 1, which cut to 32 bits would be 1, the valid progress, so a silent
    // wrap would go unnoticed without this case. In the case that turns rewards into an object,
    // the added "}" balances the braces again. The members after rewards slide into other objects,
    // but reading stops at rewards before it reaches them. Faults inside the task are expected
    // under "task", not under the inner member's name.
    const Case cases[] = {
        {"{}", "missions", true},
        {R"({"missions":{}})", "missions", false},
        {R"({"missions":null})", "missions", false},
        {missions(Replaced(good, R"("id":"m1",)", "")), "id", true},
        {missions(Replaced(good, R"("id":"m1")", R"("id":{})")), "id", false},
        {missions(Replaced(good, R"("progress":1)", R"("progress":"one")")), "progress", false},
        {missions(Replaced(good, R"("progress":1)", R"("progress":4294967297)")), "progress",
         false},
        {missions(Replaced(good, R"(,"startTime":86400000)", "")), "startTime", true},
        {missions(Replaced(good, "86400000", R"("1970-01-02T00:00:00Z")")), "startTime", false},
        {missions(Replaced(good, "86400000", "9223372036854775807")), "startTime", false},
        {missions(Replaced(good, "86400000", "-9223372036854775807")), "startTime", false},
        {missions(Replaced(good, "86400000", "1.5")), "startTime", false},
        {missions(Replaced(good, R"(,"status":"ACTIVE")", "")), "status", true},
        {missions(Replaced(good, R"("status":"ACTIVE")", R"("status":[1])")), "status", false},
        {missions(Replaced(good, R"("title":"Win",)", "")), "title", true},
        {missions(Replaced(good, R"("tags":["daily","cars"])", R"("tags":"daily")")), "tags",
         false},
        {missions(Replaced(good, R"("tags":["daily","cars"])", R"("tags":[{}])")), "tags", false},
        {missions(Replaced(good, R"("cooldown":60)", R"("cooldown":true)")), "cooldown", false},
        {missions(Replaced(good, R"("isDisposable":true)", R"("isDisposable":"yes")")),
         "isDisposable", false},
        {missions(Replaced(good, R"("rewards":[)", R"("prizes":[)")), "rewards", true},
        {missions(Replaced(good, R"("rewards":[)", R"("rewards":{"a":[)") + "}"), "rewards", false},
        {missions(Replaced(good, R"("quantity":3)", R"("quantity":3,"extra":1)")), "task", false},
        {missions(Replaced(good, R"("quantity":3)", R"("quantity":{})")), "task", false},
        {missions(Replaced(good, R"({"track":"2"})", R"(["2"])")), "task", false},
        {missions(Replaced(good, DefinitionText, "[1]")), "definition", false},
    };
    for (const auto& c : cases) {
        // The exception type is a template argument, so the flag picks between two instantiations
        // of FailureOf.
        const auto failure = c.missing ? FailureOf<Json::Errors::ObjectNotFoundException>(
                                             c.text, &Extensions::ToMissions)
                                       : FailureOf<Json::Errors::InvalidObjectTypeException>(
                                             c.text, &Extensions::ToMissions);
        EXPECT_EQ(failure, c.member) << c.text;
    }

    // Rewards are read leniently; the task strictly, but in any letter case.
    const auto lenient = Extensions::ToMissions(
        Object(missions(Replaced(good, R"("eventId":"race_won")", R"("EVENTID":"race_won")"))));
    EXPECT_EQ(lenient[0].Definition()->Task().EventId(), "race_won");
    // Only the general JsonException is required for a bad reward entry; unlike the table above,
    // this does not fix which member is named.
    EXPECT_THROW(
        Extensions::ToMissions(Object(missions(Replaced(good, R"({"type":"coins","amount":100})",
                                                        R"({"type":"coins","amount":"x"})")))),
        Json::JsonException);
    // Here the entry itself is a number where an object belongs.
    EXPECT_THROW(Extensions::ToMissions(
                     Object(missions(Replaced(good, R"({"type":"coins","amount":100})", "7")))),
                 Json::JsonException);
}

TEST(MissionExtensionsTest, ReadsTheStatusCounts) {
    // The unrelated member "x" next to the counts is ignored.
    EXPECT_EQ(Extensions::ToMissionsStatus(
                  Object(R"({"missionsStatus":{"newMissions":2,"claimableMissions":1},"x":0})")),
              Domain::MissionStatus(2, 1));
    // A missing count fails the read instead of passing for zero.
    EXPECT_THROW(Extensions::ToMissionsStatus(Object(R"({"missionsStatus":{"newMissions":2}})")),
                 Json::Errors::ObjectNotFoundException);
    EXPECT_THROW(Extensions::ToMissionsStatus(Object(R"({"missionsStatus":3})")),
                 Json::Errors::InvalidObjectTypeException);
    EXPECT_THROW(Extensions::ToMissionsStatus(Object("{}")), Json::Errors::ObjectNotFoundException);
}

TEST(MissionExtensionsTest, WritesEventsWithTheirParametersAsTheJsonLayerWritesMapKeys) {
    EXPECT_EQ(Extensions::ToJsonObject(Domain::MissionEvent("race_won", nullptr)).ToString(),
              R"({"eventId":"race_won","parameters":{}})");
    // The key "Track" comes out as "track", while values keep their letter case and have only
    // their quotes escaped.
    EXPECT_EQ(Extensions::ToJsonObject(
                  Domain::MissionEvent("race_won", std::make_shared<const Parameters>(Parameters{
                                                       {"Track", "2"}, {"mode", "x\"y"}})))
                  .ToString(),
              R"({"eventId":"race_won","parameters":{"track":"2","mode":"x\"y"}})");
}

TEST(MissionExtensionsTest, ToJsonWritesTheDefinitionAsATypedValue) {
    const auto mission = Extensions::ToMission(Object(MissionText(R"("completed")", "1500")));
    // The status was read as "completed" and is written by its full name in capitals. The 1500
    // milliseconds become 1.5 seconds without trailing zeros, and the second reward now has
    // regular names and no "extra".
    EXPECT_EQ(Extensions::ToJson(mission),
              R"({"id":"m1","definition":{"id":"win-races","title":"Win",)"
              R"("description":"Win 3 races","tags":["daily","cars"],)"
              R"("reward":[{"type":"coins","amount":100},{"type":"gems","amount":2}],)"
              R"("cooldown":60,"isDisposable":true,)"
              R"("task":{"eventId":"race_won","parameters":{"track":"2"},"quantity":3}},)"
              R"("status":"COMPLETED","progress":1,"startTime":"1970-01-01T00:00:01.5Z"})");

    // Any date the model holds is written, however far off.
    const Domain::Mission far("m", mission.Definition(), Status::ACTIVE, 0,
                              System::DateTime(9000, 1, 1, 0, 0, 0, System::DateTimeKind::Utc));
    // Searching for this one member leaves the rest of the output, already compared in full above,
    // out of the check.
    EXPECT_NE(Extensions::ToJson(far).find(R"("startTime":"9000-01-01T00:00:00Z")"),
              std::string::npos);
}

}  // namespace
}  // namespace Norvale::Platform::Missions::Infrastructure

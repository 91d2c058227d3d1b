/*
 * Pins the rules of the mission values: which events count, which status allows which transition,
 * and how equality and hashing treat shared lists. Each case builds a mission through the small
 * helpers with one fixed start time, applies a transition and checks the mission it returns,
 * because a transition leaves its receiver alone. The helpers make new maps and lists on each call
 * and those handles compare by identity, so a test that expects two missions to be equal must
 * share the lists between them.
 */
#include "platform/missions/DictionaryExtensionMethods.h"
#include "platform/missions/Mission.h"
#include "platform/missions/MissionErrors.h"
#include "platform_if/runtime/Object.h"

#include <gtest/gtest.h>

#include <limits>

namespace Norvale::Platform::Missions::Domain {
namespace {

// Each call gives a new handle, so two maps with the same entries still count as different to a
// Task. Keep the handle in a variable when equality matters.
ParametersPtr Map(Parameters entries) {
    return std::make_shared<const Parameters>(std::move(entries));
}

// Tags, rewards and conditions are allocated afresh each time, so two calls with the same
// arguments give unequal definitions.
DefinitionPtr MakeDefinition(std::int32_t quantity, Parameters conditions = {},
                             bool disposable = true) {
    return std::make_shared<const Definition>(
        "win-races", "Win", "Win races",
        std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"daily"}),
        std::make_shared<const std::vector<Reward>>(std::vector<Reward>{{"coins", 100}}), 60,
        disposable, Task("race_won", Map(std::move(conditions)), quantity));
}

const System::DateTime start(2026, 3, 1, 10, 0, 0, System::DateTimeKind::Utc);

// The default argument is evaluated per call: two missions made without a definition do not share
// one.
Mission Make(Status status, std::int32_t progress, DefinitionPtr definition = MakeDefinition(3)) {
    return Mission("m1", std::move(definition), status, progress, start);
}

// Leaving out the values passes an empty map, not a null one; the null case has to call the
// constructor directly.
MissionEvent Event(std::string id, Parameters values = {}) {
    return MissionEvent(std::move(id), Map(std::move(values)));
}

TEST(MissionTest, MatchingEventsCountUntilTheQuantityCompletesTheMission) {
    const auto mission = Make(Status::ACTIVE, 1);
    const auto second = mission.Update(Event("race_won"));
    EXPECT_EQ(second.Progress(), 2);
    EXPECT_EQ(second.Status(), Status::ACTIVE);
    const auto third = second.Update(Event("race_won"));
    EXPECT_EQ(third.Progress(), 3);
    EXPECT_EQ(third.Status(), Status::COMPLETED);
    // The receiver is left as it was, and the definition is shared.
    EXPECT_EQ(mission.Progress(), 1);
    // Compares the handles, so an equal copy of the definition would fail here.
    EXPECT_EQ(third.Definition(), mission.Definition());
    EXPECT_EQ(third.StartTime(), start);

    // One event takes progress from 0 to 1, which is past a quantity of 0 and equal to a quantity
    // of 1. Both must complete, so completion cannot rest on progress exactly meeting the
    // quantity.
    for (const int quantity : {0, 1}) {
        EXPECT_TRUE(Make(Status::ACTIVE, 0, MakeDefinition(quantity))
                        .Update(Event("race_won"))
                        .IsCompleted())
            << quantity;
    }
    // Calls the increment directly at the largest 32-bit value: it has to stay there, as adding
    // one would overflow a signed integer.
    const auto top = Make(Status::ACTIVE, std::numeric_limits<std::int32_t>::max(),
                          MakeDefinition(std::numeric_limits<std::int32_t>::max()));
    EXPECT_EQ(top.IncrementProgress().Progress(), std::numeric_limits<std::int32_t>::max());
}

TEST(MissionTest, OnlyAnActiveMissionWhoseTaskMatchesCounts) {
    const auto conditions = Parameters{{"track", "2"}, {"mode", "ranked"}};
    struct Case {
        const char* name;
        Status status;
        MissionEvent event;
        bool counts;
    };
    // The rows for other statuses carry a fully matching event, so only the status can explain why
    // they do not count. The row with as many entries has two values against two conditions, which
    // a check of sizes alone would accept. Values compare as text, hence "02" does not meet "2".
    const Case cases[] = {
        {"exact", Status::ACTIVE, Event("race_won", {{"track", "2"}, {"mode", "ranked"}}), true},
        {"extra values", Status::ACTIVE,
         Event("race_won", {{"track", "2"}, {"mode", "ranked"}, {"car", "7"}}), true},
        {"other id", Status::ACTIVE, Event("race_lost", {{"track", "2"}, {"mode", "ranked"}}),
         false},
        {"id differs in case", Status::ACTIVE,
         Event("Race_Won", {{"track", "2"}, {"mode", "ranked"}}), false},
        {"value 02 against 2", Status::ACTIVE,
         Event("race_won", {{"track", "02"}, {"mode", "ranked"}}), false},
        {"condition missing", Status::ACTIVE, Event("race_won", {{"track", "2"}}), false},
        {"as many entries, one other", Status::ACTIVE,
         Event("race_won", {{"track", "2"}, {"car", "ranked"}}), false},
        {"waiting", Status::WAITING, Event("race_won", {{"track", "2"}, {"mode", "ranked"}}),
         false},
        {"completed", Status::COMPLETED, Event("race_won", {{"track", "2"}, {"mode", "ranked"}}),
         false},
        {"claimed", Status::CLAIMED, Event("race_won", {{"track", "2"}, {"mode", "ranked"}}),
         false},
        {"discarded", Status::DISCARDED, Event("race_won", {{"track", "2"}, {"mode", "ranked"}}),
         false},
    };
    for (const auto& c : cases) {
        // Progress 1 of 3 leaves room for one count without completing, so a counted event shows
        // as exactly 2.
        const auto mission = Make(c.status, 1, MakeDefinition(3, conditions));
        const auto updated = mission.Update(c.event);
        if (c.counts) {
            EXPECT_EQ(updated.Progress(), 2) << c.name;
        } else {
            // Whole-mission equality works here because the updated mission keeps the same
            // definition; it also catches a change of status or start time.
            EXPECT_EQ(updated, mission) << c.name;
        }
    }

    // A task without conditions matches every event with its id.
    EXPECT_EQ(Make(Status::ACTIVE, 0).Update(Event("race_won", {{"any", "x"}})).Progress(), 1);
    // The event's constructor turns the null map into an empty one, so matching has a map to read.
    EXPECT_EQ(Make(Status::ACTIVE, 0).Update(MissionEvent("race_won", nullptr)).Progress(), 1);
}

TEST(MissionTest, MatchesAllNeedsEveryEntryOfTheSource) {
    using DictionaryExtensionMethods::MatchesAll;
    // The first map holds the demands and the second what is offered. An empty first map is met by
    // anything, while extra entries in the second do no harm; swapping the arguments would reverse
    // both.
    EXPECT_TRUE(MatchesAll({}, {}));
    EXPECT_TRUE(MatchesAll({}, {{"a", "1"}}));
    EXPECT_TRUE(MatchesAll({{"a", "1"}}, {{"a", "1"}, {"b", "2"}}));
    EXPECT_FALSE(MatchesAll({{"a", "1"}, {"b", "2"}}, {{"a", "1"}}));
    EXPECT_FALSE(MatchesAll({{"a", "1"}}, {{"a", "1 "}}));
    EXPECT_FALSE(MatchesAll({{"a", ""}}, {{"b", ""}}));
}

// E comes first so that a caller names only the exception while F is deduced. A derived exception
// also passes, since the catch is by reference; another exception, or none, gives false.
template <class E, class F>
bool Throws(F&& transition) {
    try {
        transition();
    } catch (const E& error) {
        // A wrong message is recorded as a failure without leaving the function, so the type check
        // still returns true.
        EXPECT_STREQ(error.what(), "");
        return true;
    } catch (...) {
    }
    return false;
}

TEST(MissionTest, ClaimDiscardAndResetCheckTheStatusFirst) {
    // Differs from the default definition only in the disposable flag, which separates the status
    // check from the disposable check in Discard.
    const auto notDisposable = MakeDefinition(3, {}, false);
    struct Case {
        Status status;
        bool claims;
        bool discards;
        bool resets;
    };
    // One row per status: claiming needs COMPLETED, while discarding and resetting need ACTIVE.
    const Case cases[] = {
        {Status::WAITING, false, false, false},   {Status::ACTIVE, false, true, true},
        {Status::COMPLETED, true, false, false},  {Status::CLAIMED, false, false, false},
        {Status::DISCARDED, false, false, false},
    };
    for (const auto& c : cases) {
        const auto mission = Make(c.status, 2);
        const auto name = StatusName(c.status);
        if (c.claims) {
            EXPECT_EQ(mission.Claim().Status(), Status::CLAIMED) << name;
        } else {
            EXPECT_TRUE(Throws<MissionNotCompletedException>([&] { mission.Claim(); })) << name;
        }
        if (c.discards) {
            EXPECT_EQ(mission.Discard().Status(), Status::DISCARDED) << name;
            // Same active status as the discard that just succeeded, so the flag alone causes this
            // refusal.
            EXPECT_TRUE(Throws<MissionNotDisposableException>([&] {
                Make(c.status, 2, notDisposable).Discard();
            })) << name;
        } else {
            // Not active wins over not disposable.
            EXPECT_TRUE(Throws<MissionNotActiveException>([&] {
                Make(c.status, 2, notDisposable).Discard();
            })) << name;
        }
        if (c.resets) {
            // Progress goes from 2 back to 0, but the start time stays: a reset does not restart
            // the clock.
            const auto reset = mission.Reset();
            EXPECT_EQ(reset.Progress(), 0) << name;
            EXPECT_EQ(reset.Status(), Status::ACTIVE) << name;
            EXPECT_EQ(reset.StartTime(), start) << name;
            EXPECT_EQ(reset.Definition(), mission.Definition()) << name;
        } else {
            EXPECT_TRUE(Throws<MissionNotActiveException>([&] { mission.Reset(); })) << name;
        }
        // Checked after all the transitions above, so none of them may have changed the mission
        // they were called on.
        EXPECT_EQ(mission.Status(), c.status);
        EXPECT_EQ(mission.Progress(), 2);
    }
    EXPECT_THROW(Mission("m", nullptr, Status::ACTIVE, 0, start), System::ArgumentNullException);
}

TEST(MissionTest, ListsAndMapsCompareByIdentity) {
    const auto shared = MakeDefinition(3);
    const auto a = Make(Status::ACTIVE, 1, shared);
    // Copying the definition makes a second object that holds the same list handles. The missions
    // must still be equal, so definitions compare by their members and only the lists inside by
    // identity.
    const auto b = Make(Status::ACTIVE, 1, std::make_shared<const Definition>(*shared));
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a, a.Copy());

    // The same texts read twice make new lists: never equal.
    const auto c = Make(Status::ACTIVE, 1, MakeDefinition(3));
    EXPECT_NE(a, c);
    EXPECT_FALSE(*shared == *MakeDefinition(3));
    // Both temporary maps live until the end of the expression, so they cannot share an address.
    EXPECT_FALSE(Task("race_won", Map({}), 3) == Task("race_won", Map({}), 3));
    const auto parameters = Map({{"a", "1"}});
    EXPECT_EQ(Task("race_won", parameters, 3), Task("race_won", parameters, 3));

    EXPECT_NE(a, Make(Status::COMPLETED, 1, shared));
    EXPECT_NE(a, Make(Status::ACTIVE, 2, shared));
    EXPECT_NE(a, Mission("m2", shared, Status::ACTIVE, 1, start));
    // One millisecond is enough to tell two missions apart.
    EXPECT_NE(a, Mission("m1", shared, Status::ACTIVE, 1, start.AddMilliseconds(1)));
}

TEST(MissionTest, HashesFoldTheMembersWith397) {
    const auto parameters = Map({});
    const Task task("e", parameters, 5);
    // Taken from the map object itself, so the expected hash is computed from the same handle
    // instead of being written as a constant.
    const auto identity = Detail::IdentityHash(parameters.get());
    const std::int32_t expectedTask =
        Detail::FoldHash(Detail::FoldHash(System::GetHashCode(std::string("e")), identity), 5);
    EXPECT_EQ(task.GetHashCode(), expectedTask);
    // 7 * 397 is 2779, and the exclusive or with 1 gives 2778. In the wrapping case below,
    // 2147483647 * 397 keeps its low 32 bits, 2147483251.
    EXPECT_EQ(Detail::FoldHash(7, 1), 7 * 397 ^ 1);
    // Wraps as 32-bit arithmetic does.
    EXPECT_EQ(Detail::FoldHash(std::numeric_limits<std::int32_t>::max(), 0),
              static_cast<std::int32_t>(0x7fffffffu * 397u));
    EXPECT_EQ(Detail::IdentityHash(nullptr), 0);

    const auto definition = MakeDefinition(3);
    const auto mission = Make(Status::COMPLETED, 2, definition);
    // The fold order is part of the result: id, definition, start ticks, then the status and
    // progress. Those last two are both 2 here, so their order does not show.
    std::int32_t expected = System::GetHashCode(std::string("m1"));
    expected = Detail::FoldHash(expected, definition->GetHashCode());
    expected = Detail::FoldHash(expected, System::GetHashCode(start.Ticks()));
    expected = Detail::FoldHash(expected, 2);
    expected = Detail::FoldHash(expected, 2);
    EXPECT_EQ(mission.GetHashCode(), expected);
}

TEST(MissionTest, QueriesReadTheStatusAndTheDefinition) {
    const auto mission = Make(Status::CLAIMED, 3);
    EXPECT_TRUE(mission.HasBeenClaimed());
    EXPECT_FALSE(mission.IsActive() || mission.IsWaiting() || mission.IsCompleted() ||
                 mission.HasBeenDiscarded());
    // Both sides are handles, so the mission must pass on the definition's own list, not a copy.
    EXPECT_EQ(mission.GetRewards(), mission.Definition()->Reward());
    EXPECT_EQ(mission.Tags()->at(0), "daily");
    EXPECT_EQ(mission.GetCooldown(), 60);
    EXPECT_EQ(mission.Definition()->GetTaskQuantity(), 3);
}

}  // namespace
}  // namespace Norvale::Platform::Missions::Domain

/*
 * Checks the snapshot comparison twice: against a table of hand-built states covering each way a
 * slot can differ, and against a real slot filled and restored by a scoped install.
 */
#include "testing/ProcessSlotListener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Norvale::Testing {
namespace {

using State = System::ProcessSlots::State;
using testing::ElementsAre;
using testing::IsEmpty;

// Only the addresses matter, as three distinct identities; the equal values show that contents are
// not compared.
const int a = 0, b = 0, c = 0;

TEST(ProcessSlotListenerTest, ChangedNamesEverySlotThatDoesNotHoldWhatItDidBefore) {
    struct Case {
        const char* what;
        std::vector<State> before;
        std::vector<State> after;
        std::vector<std::string> changed;
    };
    // Each state lists name, current identity and initial identity. With no earlier X, {"X", &b,
    // &a} is reported because b is not the a it started with, while {"X", &a, &a} is not.
    const std::vector<Case> cases{
        {"unchanged", {{"X", &a, nullptr}}, {{"X", &a, nullptr}}, {}},
        {"filled", {{"X", nullptr, nullptr}}, {{"X", &a, nullptr}}, {"X"}},
        {"emptied", {{"X", &a, &a}}, {{"X", nullptr, &a}}, {"X"}},
        {"replaced",
         {{"X", &a, nullptr}, {"Y", &b, nullptr}},
         {{"X", &a, nullptr}, {"Y", &c, nullptr}},
         {"Y"}},
        {"made during the test, as it started", {}, {{"X", &a, &a}}, {}},
        {"made during the test, then filled", {}, {{"X", &b, &a}}, {"X"}},
        {"ended during the test", {{"X", &a, nullptr}}, {}, {}},
        {"two of one name, the second changed",
         {{"X", &a, nullptr}, {"X", &b, nullptr}},
         {{"X", &a, nullptr}, {"X", &c, nullptr}},
         {"X"}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ProcessSlotListener::Changed(test.before, test.after), test.changed) << test.what;
    }
}

TEST(ProcessSlotListenerTest, ASlotPutBackByAScopedInstallCountsAsUnchanged) {
    // Made before the snapshot, so it is compared with its recorded identity rather than its
    // initial one.
    System::ProcessSlot<int> slot("Test::Listener");
    const auto before = System::ProcessSlots::Snapshot();
    {
        // Lives only to the inner closing brace, so the last check sees the slot restored.
        System::ScopedInstall scoped(slot, std::make_shared<int>(1));
        EXPECT_THAT(ProcessSlotListener::Changed(before, System::ProcessSlots::Snapshot()),
                    ElementsAre("Test::Listener"));
    }
    EXPECT_THAT(ProcessSlotListener::Changed(before, System::ProcessSlots::Snapshot()), IsEmpty());
}

}  // namespace
}  // namespace Norvale::Testing

/*
 * Checks slot installs, scoped restores, resets, the list of slots and use from several threads.
 * Two tests share the function-local slot behind TestSlot and expect to find it empty, so each
 * changes it only through ScopedInstall, which empties it again. The others build a slot in the
 * test body, which leaves the list when it is destroyed. StateOf looks a slot up by name in a
 * fresh Snapshot.
 */
#include "platform_if/runtime/ProcessSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace System {
namespace {

struct Value {
    int Number = 0;
};

ProcessSlot<Value>& TestSlot() {
    static ProcessSlot<Value> slot("Test::Value");
    return slot;
}

// An unknown name gives a default State with an empty Name and null addresses, so a null Identity
// alone does not tell an empty slot from an unlisted one.
ProcessSlots::State StateOf(const std::string& name) {
    const auto states = ProcessSlots::Snapshot();
    const auto found = std::find_if(states.begin(), states.end(),
                                    [&](const ProcessSlots::State& s) { return s.Name == name; });
    return found == states.end() ? ProcessSlots::State{} : *found;
}

TEST(ProcessSlotTest, ScopedInstallPutsBackWhatWasThereEvenWhenNested) {
    auto outer = std::make_shared<Value>(Value{1});
    auto inner = std::make_shared<Value>(Value{2});
    EXPECT_EQ(TestSlot().Current(), nullptr);
    {
        ScopedInstall first(TestSlot(), outer);
        {
            // Here `first` holds null and `second` holds `outer` as the value to put back, so the
            // slot goes from 2 to `outer` to null as the scopes end.
            ScopedInstall second(TestSlot(), inner);
            EXPECT_EQ(TestSlot().Current()->Number, 2);
        }
        EXPECT_EQ(TestSlot().Current(), outer);
    }
    EXPECT_EQ(TestSlot().Current(), nullptr);
}

TEST(ProcessSlotTest, SnapshotNamesEachSlotWithTheIdentityOfItsValue) {
    auto value = std::make_shared<Value>();
    // Makes the slot if no earlier test has, so the null below comes from a listed, empty slot.
    TestSlot();
    EXPECT_EQ(StateOf("Test::Value").Identity, nullptr);
    ScopedInstall scoped(TestSlot(), value);
    EXPECT_EQ(StateOf("Test::Value").Identity, value.get());
}

TEST(ProcessSlotTest, ResetForTestsRestoresTheInitialValue) {
    auto initial = std::make_shared<Value>(Value{7});
    ProcessSlot<Value> slot("Test::WithInitial", initial);
    slot.Install(std::make_shared<Value>(Value{8}));
    slot.ResetForTests();
    EXPECT_EQ(slot.Current(), initial);
    EXPECT_EQ(slot.Peek(), initial.get());
}

TEST(ProcessSlotTest, PeekNamesWhatIsInstalled) {
    ProcessSlot<Value> slot("Test::Peeked");
    EXPECT_EQ(slot.Peek(), nullptr);
    auto value = std::make_shared<Value>(Value{3});
    {
        ScopedInstall scoped(slot, value);
        EXPECT_EQ(slot.Peek(), value.get());
    }
    EXPECT_EQ(slot.Peek(), nullptr);
}

TEST(ProcessSlotTest, ReadersOnOtherThreadsSeeOneWholeValueOrTheOther) {
    ProcessSlot<Value> slot("Test::Raced", std::make_shared<Value>(Value{1}));
    std::atomic<bool> stop = false;
    std::atomic<int> bad = 0;
    std::thread reader([&] {
        while (!stop) {
            const auto value = slot.Current();
            if (!value || (value->Number != 1 && value->Number != 2)) ++bad;
        }
    });
    // Installs 1, 2, 1, 2 and so on; a replaced value stays alive while the reader holds its
    // shared handle.
    for (int i = 0; i < 2000; ++i) slot.Install(std::make_shared<Value>(Value{1 + i % 2}));
    stop = true;
    // The reader uses `slot`, `stop` and `bad` by reference, so it must end before they do.
    reader.join();
    EXPECT_EQ(bad, 0);
}

TEST(ProcessSlotTest, FirstCallsAtOnceMakeOneValueAndLaterCallsKeepIt) {
    ProcessSlot<Value> slot("Test::Made");
    std::atomic<int> made = 0;
    const auto make = [&] {
        ++made;
        return std::make_shared<Value>(Value{made.load()});
    };
    // Sized before the threads start, so the elements never move and each thread writes only its
    // own.
    std::vector<std::shared_ptr<Value>> seen(8);
    std::vector<std::thread> callers;
    for (auto& value : seen) callers.emplace_back([&] { value = slot.GetOrInstall(make); });
    for (auto& caller : callers) caller.join();
    EXPECT_EQ(made, 1);
    for (const auto& value : seen) EXPECT_EQ(value, slot.Current());
    EXPECT_EQ(slot.Peek(), slot.Current().get());

    auto installed = std::make_shared<Value>(Value{9});
    slot.Install(installed);
    // A filled slot returns before calling `make`, so the count stays at 1.
    EXPECT_EQ(slot.GetOrInstall(make), installed);
    EXPECT_EQ(made, 1);
}

TEST(ProcessSlotTest, ASlotThatEndsLeavesTheList) {
    {
        ProcessSlot<Value> slot("Test::ShortLived");
        EXPECT_EQ(StateOf("Test::ShortLived").Name, "Test::ShortLived");
    }
    EXPECT_EQ(StateOf("Test::ShortLived").Name, "");
}

}  // namespace
}  // namespace System

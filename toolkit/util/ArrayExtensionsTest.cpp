/*
 * Exercises the sequence helpers with plain vectors, a map, a lazy range and CountingRange, whose
 * counters show how often an enumeration was started, read and released. The tests cover the walk
 * and its early end, both ways of giving Sort an order, and the bracketed text.
 */
#include "core/maybe/CountingRange.h"
#include "toolkit/util/ArrayExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Norvale::Extensions::Collections {
namespace {

using Functional::Maybe::Testing::CountingRange;

TEST(ArrayExtensionsTest, ForEachOverNothingStillReleasesTheEnumeration) {
    CountingRange<int> empty;
    int calls = 0;
    ForEach(empty, [&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(empty.Started(), 1u);
    EXPECT_EQ(empty.Released(), 1u);
}

// The action accepts 1 and throws on 2, so two elements are read, one is stored and 3 is never
// reached.
TEST(ArrayExtensionsTest, AFailingActionStopsTheWalkAfterReleasingIt) {
    CountingRange<int> items{1, 2, 3};
    std::vector<int> processed;
    EXPECT_THROW(ForEach(items,
                         [&](int x) {
                             if (x == 2) throw std::runtime_error("second");
                             processed.push_back(x);
                         }),
                 std::runtime_error);
    EXPECT_EQ(processed, std::vector<int>{1});
    EXPECT_EQ(items.Reads(), 2u);
    EXPECT_EQ(items.Released(), items.Started());
}

TEST(ArrayExtensionsTest, ForEachWalksDictionaryEntriesAndRanges) {
    const std::map<std::string, long> source = {{"coin", 100}, {"booster", 2}};
    std::map<std::string, long> copy;
    ForEach(source, [&](const auto& entry) { copy.insert(entry); });
    EXPECT_EQ(copy, source);

    int repeats = 0;
    ForEach(std::views::iota(0, 3), [&](int) { ++repeats; });
    EXPECT_EQ(repeats, 3);
}

// Has Compare but no call operator, so it selects the comparer overload of Sort; a lambda selects
// the other one. Compare(3, 1) is -2, which puts 3 first.
struct Descending {
    int Compare(int a, int b) const { return b - a; }
};

TEST(ArrayExtensionsTest, SortMakesANewListAndLeavesTheSource) {
    const std::vector<int> source = {3, 1, 2};
    auto ascending = Sort(source, [](int a, int b) { return a - b; });
    EXPECT_EQ(ascending, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Sort(source, Descending{}), (std::vector<int>{3, 2, 1}));
    // Growing the result must not show in the source, which proves that the two have separate
    // storage.
    ascending.push_back(9);
    EXPECT_EQ(source, (std::vector<int>{3, 1, 2}));
}

TEST(ArrayExtensionsTest, ToListStringBracketsEveryElement) {
    struct Case {
        std::vector<std::string> items;
        std::string text;
    };
    for (const auto& c :
         std::vector<Case>{{{"a", "b", "c"}, "[a],[b],[c]"}, {{"a"}, "[a]"}, {{}, "[]"}}) {
        EXPECT_EQ(ToListString(c.items), c.text);
    }
    EXPECT_EQ(ToListString(std::vector<int>{1, 2}), "[1],[2]");
    // One null handle gives "[" + "" + "]", the same text as an empty list.
    EXPECT_EQ(ToListString(std::vector<std::shared_ptr<int>>{nullptr}), "[]");
}

}  // namespace
}  // namespace Norvale::Extensions::Collections

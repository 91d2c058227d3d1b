/*
 * Checks the sequence functions for two things: the answer they give and the work they do to reach
 * it. The eager searches run from one parameter table over a CountingRange, so the items read and
 * the enumerations released are compared along with the result. The lazy sequences are built first
 * and enumerated later with Collect, some of them twice, so call counters and later changes to the
 * input show when the work happens. Null handles get cases of their own, because a search can find
 * one and still answer Nothing.
 */
#include "core/maybe/CountingRange.h"
#include "core/maybe/MaybeEnumerable.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Functional::Maybe {
namespace {

using Testing::Collect;
using Testing::CountingRange;

// Compares with 0 rather than 1 because -3 % 2 is -1 in C++, so negative odd numbers match too.
const auto IsOdd = [](int x) { return x % 2 != 0; };

// How far each search reads: the searches stop as soon as their answer is known.
struct SearchCase {
    // Becomes the last part of the test name through the generator lambda below, so it must be
    // unique in the table and hold just letters, digits and underscores.
    const char* name;
    std::vector<int> items;
    // A plain function pointer, so the lambdas in the table must not capture. The range goes in by
    // reference because its counters are read after the search.
    Maybe<int> (*search)(CountingRange<int>&);
    Maybe<int> expected;
    // Exact number of items read, not a limit: {2, 3, 5} with IsOdd gives 2, since 3 answers the
    // search and 5 is not reached.
    std::size_t reads;
};

class SearchTest : public testing::TestWithParam<SearchCase> {};

TEST_P(SearchTest, AnswersAndReadsNoFurtherThanNeeded) {
    const auto& c = GetParam();
    CountingRange<int> items(c.items);
    EXPECT_EQ(c.search(items), c.expected);
    EXPECT_EQ(items.Reads(), c.reads);
    // Must hold for early returns as well: a search that leaves its loop at the first match still
    // has to let go of the enumeration it started.
    EXPECT_EQ(items.Released(), items.Started());
}

// Several rows expect Nothing and differ in the reads that lead to it. SingleMaybe on {1, 3, 5}
// stores 1, meets 3 as a second match and stops after 2 reads, while on {2, 4} it has to reach the
// end to know that nothing matched.
INSTANTIATE_TEST_SUITE_P(
    Searches, SearchTest,
    testing::Values(
        SearchCase{
            "FirstMatch", {2, 3, 5}, [](auto& r) { return FirstMaybe(r, IsOdd); }, ToMaybe(3), 2},
        SearchCase{
            "FirstNoMatch", {2, 4}, [](auto& r) { return FirstMaybe(r, IsOdd); }, Nothing, 2},
        SearchCase{"FirstOfAll", {7, 8}, [](auto& r) { return FirstMaybe(r); }, ToMaybe(7), 1},
        SearchCase{"FirstOfEmpty", {}, [](auto& r) { return FirstMaybe(r); }, Nothing, 0},
        SearchCase{"SingleStopsAtSecondMatch",
                   {1, 3, 5},
                   [](auto& r) { return SingleMaybe(r, IsOdd); },
                   Nothing,
                   2},
        SearchCase{"SingleAmongOthers",
                   {2, 3, 4},
                   [](auto& r) { return SingleMaybe(r, IsOdd); },
                   ToMaybe(3),
                   3},
        SearchCase{"SingleNone", {2, 4}, [](auto& r) { return SingleMaybe(r, IsOdd); }, Nothing, 2},
        SearchCase{"SingleOfOne", {9}, [](auto& r) { return SingleMaybe(r); }, ToMaybe(9), 1},
        SearchCase{"SingleOfTwo", {9, 8}, [](auto& r) { return SingleMaybe(r); }, Nothing, 2},
        SearchCase{
            "LastReadsAll", {1, 2, 3}, [](auto& r) { return LastMaybe(r, IsOdd); }, ToMaybe(3), 3},
        SearchCase{"LastOfAll", {1, 2}, [](auto& r) { return LastMaybe(r); }, ToMaybe(2), 2},
        SearchCase{"LastOfEmpty", {}, [](auto& r) { return LastMaybe(r); }, Nothing, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaybeEnumerableTest, NullItemsGiveNothingOnlyWhenTheyDecide) {
    const std::vector<std::shared_ptr<int>> items = {nullptr, std::make_shared<int>(4)};
    // Without a predicate the null first item is itself the match, and ToMaybe turns it into
    // Nothing although a usable handle follows. Skipping nulls is the predicate's job, as the next
    // call shows.
    EXPECT_FALSE(FirstMaybe(items).HasValue());
    const auto x = FirstMaybe(items, [](const auto& p) { return p != nullptr; });
    ASSERT_TRUE(x.HasValue());
    EXPECT_EQ(*x.Value(), 4);
    // The match is kept in an optional of the handle, so a null still counts as a match: it
    // replaces items[1] as the last one and becomes Nothing at the end.
    EXPECT_FALSE(LastMaybe(std::vector<std::shared_ptr<int>>{items[1], nullptr}).HasValue());
    EXPECT_FALSE(SingleMaybe(std::vector<std::shared_ptr<int>>{nullptr}).HasValue());
}

TEST(MaybeEnumerableTest, PredicateCallsAndFailures) {
    int calls = 0;
    const auto counting = [&](int x) {
        ++calls;
        return x % 2 != 0;
    };
    EXPECT_FALSE(FirstMaybe(std::vector<int>{}, counting).HasValue());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(LastMaybe(std::vector<int>{1, 2, 3}, counting), ToMaybe(3));
    // Counts 2 as well, which does not match: LastMaybe cannot know its answer before every item
    // has been tested.
    EXPECT_EQ(calls, 3);

    // A failing predicate reaches the caller, and the enumeration is released first.
    CountingRange<int> items{1, 2};
    EXPECT_THROW(FirstMaybe(items, [](int) -> bool { throw std::runtime_error("boom"); }),
                 std::runtime_error);
    // The predicate throws on the first item, after the loop has begun, so there is exactly one
    // enumeration for stack unwinding to release.
    EXPECT_EQ(items.Released(), 1u);
}

TEST(MaybeEnumerableTest, WhereValueExistSkipsEmptyElementsLazily) {
    std::vector<Maybe<int>> maybes = {ToMaybe(1), Nothing, ToMaybe(3)};
    const auto values = WhereValueExist(maybes);
    EXPECT_EQ(Collect(values), (std::vector<int>{1, 3}));
    // A reference to the input, not a copy: a later change shows in the next enumeration.
    maybes.push_back(ToMaybe(5));
    // push_back may reallocate and invalidate iterators, so this works only because the view
    // refers to the vector itself and begins anew on each enumeration.
    EXPECT_EQ(Collect(values), (std::vector<int>{1, 3, 5}));
    EXPECT_TRUE(Collect(WhereValueExist(std::vector<Maybe<int>>{})).empty());
}

// The elements of the result are the plain answers of fn, not Maybes, and they do not pass through
// ToMaybe. {1, Nothing, 2} therefore gives two calls and two handles, the second one null.
TEST(MaybeEnumerableTest, SelectWhereValueExistMapsOnlyPresentValues) {
    int calls = 0;
    const std::vector<Maybe<int>> maybes = {ToMaybe(1), Nothing, ToMaybe(2)};
    const auto mapped = SelectWhereValueExist(maybes, [&](int x) {
        ++calls;
        return x == 2 ? std::shared_ptr<int>{} : std::make_shared<int>(x);
    });
    EXPECT_EQ(calls, 0);  // nothing runs until enumerated
    const auto results = Collect(mapped);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(*results[0], 1);
    EXPECT_EQ(results[1], nullptr);  // results are not filtered
    EXPECT_EQ(calls, 2);
}

// Positions line up with the input, unlike in SelectWhereValueExist: 1 becomes a handle to 10, the
// empty element stays empty, and 0 becomes Nothing because the selector answers a null handle.
TEST(MaybeEnumerableTest, SelectKeepsOneOutputPerInput) {
    const std::vector<Maybe<int>> maybes = {ToMaybe(1), Nothing, ToMaybe(0)};
    const auto mapped = Collect(Select(maybes, [](int x) {
        return x == 0 ? std::shared_ptr<int>{} : std::make_shared<int>(x * 10);
    }));
    ASSERT_EQ(mapped.size(), 3u);
    EXPECT_EQ(*mapped[0].Value(), 10);
    EXPECT_FALSE(mapped[1].HasValue());
    EXPECT_FALSE(mapped[2].HasValue());
}

TEST(MaybeEnumerableTest, AnyNothingStopsAtTheFirstEmptyElement) {
    CountingRange<Maybe<int>> maybes{ToMaybe(1), Nothing, ToMaybe(3)};
    EXPECT_TRUE(AnyNothing(maybes));
    EXPECT_EQ(maybes.Reads(), 2u);
    EXPECT_FALSE(AnyNothing(std::vector<Maybe<int>>{ToMaybe(1)}));
    EXPECT_FALSE(AnyNothing(std::vector<Maybe<int>>{}));
}

TEST(MaybeEnumerableTest, WholeSequenceOfValuesNeedsEveryValue) {
    EXPECT_FALSE(WholeSequenceOfValues(std::vector<Maybe<int>>{ToMaybe(1), Nothing}).HasValue());
    // An empty input lacks no value, so it gives a present empty list. Callers can tell that apart
    // from a sequence with a missing value.
    const auto none = WholeSequenceOfValues(std::vector<Maybe<int>>{});
    ASSERT_TRUE(none.HasValue());
    EXPECT_TRUE(none.Value().empty());
    CountingRange<Maybe<int>> all{ToMaybe(1), ToMaybe(2)};
    EXPECT_EQ(WholeSequenceOfValues(all).Value(), (std::vector<int>{1, 2}));
    // Presence test and collection share one pass. A separate AnyNothing pass beforehand would
    // make this 2 and would break inputs that can be read just once.
    EXPECT_EQ(all.Started(), 1u);
}

TEST(MaybeEnumerableTest, FromMaybeGivesTheHeldSequenceItself) {
    const auto held = ToMaybe(std::vector<int>{4, 5});
    const auto items = FromMaybe(held);
    // Equal addresses prove that nothing was copied, so `held` has to outlive `items`.
    EXPECT_EQ(&*items.begin(), held.Value().data());
    EXPECT_EQ(Collect(items), (std::vector<int>{4, 5}));
    // Needs a name: the FromMaybe overload for temporaries is deleted.
    const Maybe<std::vector<int>> empty;
    EXPECT_TRUE(FromMaybe(empty).empty());
}

TEST(MaybeEnumerableTest, WhereAllStopsAtTheFirstEmptyAnswer) {
    struct Case {
        std::vector<Maybe<bool>> answers;
        Maybe<std::vector<int>> expected;
        // Predicate calls expected. The first row has four answers but gives 3, because the
        // Nothing at index 2 ends the work.
        int calls;
    };
    // A false answer drops its item and lets the loop go on, so two false answers give a present
    // empty vector rather than Nothing.
    const std::vector<Case> cases = {
        {{ToMaybe(true), ToMaybe(true), Nothing, ToMaybe(true)}, Nothing, 3},
        {{ToMaybe(false), ToMaybe(false)}, ToMaybe(std::vector<int>{}), 2},
        {{ToMaybe(true), ToMaybe(false), ToMaybe(true)}, ToMaybe(std::vector<int>{0, 2}), 3},
    };
    for (const auto& c : cases) {
        std::vector<int> items;
        // Each item equals its own index in `answers`, so {0, 2} in the last row names the
        // positions that answered true.
        for (int i = 0; i < static_cast<int>(c.answers.size()); ++i) items.push_back(i);
        int calls = 0;
        const auto kept = WhereAll(items, [&](int i) {
            ++calls;
            return c.answers[i];
        });
        EXPECT_EQ(kept, c.expected);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST(MaybeEnumerableTest, WhereDropsEmptyAndFalseAnswersOnEveryEnumeration) {
    int calls = 0;
    const std::vector<int> items = {1, 2, 3};
    // The view keeps this lambda, which refers to `calls`, so the counter must live as long as
    // `kept` is enumerated.
    const auto kept = Where(items, [&](int x) {
        ++calls;
        // Covers the three kinds of answer in one run: 1 gets a present false, 2 an empty answer,
        // 3 a present true.
        return x == 2 ? Maybe<bool>() : ToMaybe(x == 3);
    });
    EXPECT_EQ(Collect(kept), std::vector<int>{3});
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Collect(kept), std::vector<int>{3});
    EXPECT_EQ(calls, 6);  // the predicate runs once per item on each enumeration
}

// Repeats inside the sequence are dropped too, not just those equal to the Maybe's value: `others`
// holds 2 twice, and even an empty first gives {1, 2}.
TEST(MaybeEnumerableTest, UnionsYieldEachItemOnce) {
    const std::vector<int> others = {1, 2, 2};
    EXPECT_EQ(Collect(Union(ToMaybe(1), others)), (std::vector<int>{1, 2}));
    EXPECT_EQ(Collect(Union(Maybe<int>(), others)), (std::vector<int>{1, 2}));
    EXPECT_EQ(Collect(Union(others, ToMaybe(3))), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Collect(Union(others, ToMaybe(2))), (std::vector<int>{1, 2}));

    const std::vector<Maybe<std::string>> maybes = {ToMaybe(std::string("b")), Nothing,
                                                    ToMaybe(std::string("a"))};
    // Takes the overload for sequences of Maybes, as the elements hold strings. The temporary
    // first value may end here because ToEnumerable makes a sequence with its own copy, but
    // `maybes` is referred to and must stay alive.
    const auto names = Union(ToMaybe(std::string("a")), maybes);
    EXPECT_EQ(Collect(names), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Collect(names), (std::vector<std::string>{"a", "b"}));  // afresh each time
}

}  // namespace
}  // namespace Functional::Maybe

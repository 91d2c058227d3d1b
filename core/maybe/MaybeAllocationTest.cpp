/*
 * Runs Maybe operations inside a lambda handed to AllocationsOf and expects a count of zero. The
 * shared handle and the vectors allocate by themselves, so they are built before the lambda
 * starts. Results feed a sum that is checked afterwards, which gives the measured work a visible
 * effect.
 */
#include "core/maybe/Maybe.h"
#include "core/maybe/MaybeEnumerable.h"
#include "testing/AllocationCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Functional::Maybe {
namespace {

using Norvale::Testing::AllocationsOf;

// A Maybe is made, copied, compared, tested and chained by value, also in per-frame code: none of
// it may reach the heap.
TEST(MaybeAllocationTest, MakingCopyingComparingAndChainingAllocateNothing) {
    const auto handle = std::make_shared<int>(4);
    int sum = 0;
    const long allocations = AllocationsOf([&] {
        for (int i = 0; i < 100; ++i) {
            const Maybe<int> present = ToMaybe(i);
            const Maybe<int> empty = Nothing;
            const Maybe<int> copy = present;
            sum += copy == present ? 1 : 0;
            sum += empty.HasValue() ? 1 : 0;
            // Doubles, then keeps multiples of three: i = 3 adds 6, while i = 1 gives 2, is
            // filtered out and adds -1.
            sum += present.Select([](int x) { return x * 2; })
                       .Where([](int x) { return x % 3 == 0; })
                       .OrElse(-1);
            sum += empty.Or(present).OrElseGet([] { return 0; });
            sum += *ToMaybe(handle).OrElseDefault();
            // The text must stay short enough for std::string's inline buffer; a longer one would
            // allocate by itself and break the zero count.
            const Maybe<std::string> shortText = ToMaybe(std::string("abc"));
            sum += static_cast<int>(shortText.Select(&std::string::size).OrElse(0));
            for (const int value : present.ToEnumerable()) sum += value;
        }
    });
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(sum, 0);
    // The counter sees allocations, so the zero above means something.
    EXPECT_GE(AllocationsOf([] { (void)ToMaybe(std::string(64, 'x')); }), 1);
}

TEST(MaybeAllocationTest, SearchesAndLazySequencesAllocateNothing) {
    const std::vector<Maybe<int>> maybes = {ToMaybe(1), Nothing, ToMaybe(3)};
    const std::vector<int> items = {1, 2, 3, 4};
    int sum = 0;
    const long allocations = AllocationsOf([&] {
        sum += FirstMaybe(items, [](int x) { return x > 2; }).OrElse(0);
        sum += SingleMaybe(items, [](int x) { return x == 2; }).OrElse(0);
        sum += LastMaybe(items).OrElse(0);
        sum += AnyNothing(maybes) ? 1 : 0;
        for (const int value : WhereValueExist(maybes)) sum += value;
        // This predicate answers a Maybe<bool>, present for each item: true for 2 and 4, false for
        // 1 and 3.
        for (const int value : Where(items, [](int x) { return ToMaybe(x % 2 == 0); }))
            sum += value;
    });
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(sum, 0);
}

}  // namespace
}  // namespace Functional::Maybe

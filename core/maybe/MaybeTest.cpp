#include "core/maybe/Maybe.h"

#include <gtest/gtest.h>

#include <memory>

namespace Functional::Maybe {
namespace {

TEST(MaybeTest, NullHandleBecomesNothing) {
    const auto maybe = ToMaybe(std::shared_ptr<int>{});
    EXPECT_FALSE(maybe.HasValue());
    EXPECT_EQ(maybe.ToString(), "<Nothing>");
    EXPECT_EQ(maybe.GetHashCode(), 0);
    EXPECT_TRUE(maybe == Maybe<std::shared_ptr<int>>(Nothing));
}

TEST(MaybeTest, HashCombinesElementHashAndFlag) {
    EXPECT_EQ(ToMaybe(0).GetHashCode(), 1);
    EXPECT_EQ(ToMaybe(5).GetHashCode(), 1984);
    EXPECT_EQ(ToMaybe(-1).GetHashCode(), -398);
}

TEST(MaybeTest, ValueOfNothingFails) {
    const Maybe<int> empty = Nothing;
    EXPECT_THROW(
        {
            try {
                (void)empty.Value();
            } catch (const System::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), "value is not present");
                throw;
            }
        },
        System::InvalidOperationException);
}

}  // namespace
}  // namespace Functional::Maybe

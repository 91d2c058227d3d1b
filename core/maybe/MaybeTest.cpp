/*
 * Checks the core of Maybe: presence, equality, hash, text, the failure on reading an empty one,
 * and the conversions. The thread through the tests is that a null handle becomes Nothing while
 * default values such as 0 or false stay present, and equality and hash must keep the two apart.
 * Static assertions settle layout and implicit conversions at compile time, so breaking those
 * stops the build. A small Shape hierarchy serves the casts, and a CountingRange shows how far
 * ToMaybeFromList reads.
 */
#include "core/maybe/CountingRange.h"
#include "core/maybe/Maybe.h"
#include "core/maybe/MaybeConvertions.h"
#include "platform_if/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Functional::Maybe {
namespace {

// The virtual destructor makes the type polymorphic, which a checked cast down to Circle or Square
// needs.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Square : Shape {};

// Held inline: the element and its flag, copied as plain bytes.
static_assert(sizeof(Maybe<int>) == sizeof(std::optional<int>));
// A hand-written copy operation or destructor in Maybe would break this, even one that does
// nothing special.
static_assert(std::is_trivially_copyable_v<Maybe<int>>);
// A growing std::vector moves its elements only if the move cannot throw and otherwise copies
// those that can be copied.
static_assert(std::is_nothrow_move_constructible_v<Maybe<std::string>>);

TEST(MaybeTest, NullHandleBecomesNothing) {
    const auto maybe = ToMaybe(std::shared_ptr<int>{});
    EXPECT_FALSE(maybe.HasValue());
    EXPECT_EQ(maybe.ToString(), "<Nothing>");
    EXPECT_EQ(maybe.GetHashCode(), 0);
    EXPECT_TRUE(maybe == Maybe<std::shared_ptr<int>>(Nothing));
    // Raw pointers count as handles too, so a null one is Nothing.
    EXPECT_FALSE(ToMaybe(static_cast<Shape*>(nullptr)).HasValue());
}

TEST(MaybeTest, DefaultValuesOfValueKindsArePresent) {
    EXPECT_TRUE(ToMaybe(0).HasValue());
    EXPECT_TRUE(ToMaybe(false).HasValue());
    EXPECT_TRUE(ToMaybe(std::chrono::system_clock::time_point{}).HasValue());
    // A pair is a value kind even when both its handles are null.
    const auto pair = ToMaybe(std::pair<std::shared_ptr<int>, std::shared_ptr<int>>{});
    EXPECT_TRUE(pair.HasValue());

    EXPECT_NE(ToMaybe(0), Maybe<int>(Nothing));
    EXPECT_NE(ToMaybe(false), Maybe<bool>(Nothing));
    // The element adds 0, so the 1 is the presence flag alone. It keeps a present false apart from
    // Nothing, which hashes to 0.
    EXPECT_EQ(ToMaybe(false).GetHashCode(), 1);
}

TEST(MaybeTest, HashCombinesElementHashAndFlag) {
    // The hash is the element's hash times 397, XORed with 1 when present. For 5 that is 1985 ^ 1
    // = 1984, and for -1 it is -397 ^ 1 = -398. The wrapping row is computed unsigned because
    // signed overflow is undefined in C++.
    const std::vector<std::pair<Maybe<int>, std::int32_t>> cases = {
        {ToMaybe(0), 1},
        {ToMaybe(5), 1984},
        {ToMaybe(-1), -398},
        {Nothing, 0},
        // 0x7fffffff * 397 wraps in 32 bits.
        {ToMaybe(0x7fffffff), static_cast<std::int32_t>(0x7fffffffu * 397u ^ 1u)},
    };
    for (const auto& [maybe, hash] : cases) {
        EXPECT_EQ(maybe.GetHashCode(), hash) << maybe.ToString();
    }
}

TEST(MaybeTest, ValueOfNothingFails) {
    const Maybe<int> empty = Nothing;
    // The inner handler checks the message and rethrows so that EXPECT_THROW can still check the
    // type. Without the rethrow the exception would end there and the test would fail.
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
    EXPECT_THROW((void)Maybe<std::string>().Value(), System::InvalidOperationException);
}

TEST(MaybeTest, EqualityComparesValuesThenFlags) {
    EXPECT_TRUE(Maybe<int>().Equals(Maybe<int>(Nothing)));
    EXPECT_TRUE(Maybe<int>() == Nothing);
    EXPECT_FALSE(Maybe<int>() != Nothing);
    EXPECT_EQ(ToMaybe(7), ToMaybe(7));
    EXPECT_NE(ToMaybe(7), ToMaybe(8));
    // An empty string is a present value, so it differs from a Maybe without one.
    EXPECT_NE(ToMaybe(std::string()), Maybe<std::string>());

    // Handles compare by the objects' own equality, not by identity.
    EXPECT_EQ(ToMaybe(std::make_shared<std::string>("a")),
              ToMaybe(std::make_shared<std::string>("a")));
    EXPECT_NE(ToMaybe(std::make_shared<std::string>("a")),
              ToMaybe(std::make_shared<std::string>("b")));
}

TEST(MaybeTest, EqualsAnythingButTheSameMaybeTypeIsFalse) {
    const auto five = ToMaybe(5);
    EXPECT_FALSE(five.Equals(nullptr));
    EXPECT_FALSE(five.Equals(5));
    // Maybe<int> converts implicitly to Maybe<std::int64_t>, yet Equals must not widen first:
    // different element types are unequal even for the same number, or when both are empty as in
    // the next check.
    EXPECT_FALSE(five.Equals(ToMaybe(std::int64_t{5})));
    EXPECT_FALSE(Maybe<int>().Equals(Maybe<std::int64_t>()));
    EXPECT_TRUE(Maybe<int>().Equals(Nothing));
}

TEST(MaybeTest, FlatteningRemovesOneLevel) {
    const std::vector<std::pair<Maybe<Maybe<int>>, Maybe<int>>> cases = {
        {Nothing, Nothing},
        {ToMaybe(Maybe<int>()), Nothing},
        {ToMaybe(ToMaybe(4)), ToMaybe(4)},
    };
    for (const auto& [outer, expected] : cases) {
        // The implicit conversion and Collapse must agree. An empty outer and an outer holding an
        // empty inner both end as Nothing, so flattening loses that difference.
        const Maybe<int> flat = outer;
        EXPECT_EQ(flat, expected) << outer.ToString();
        EXPECT_EQ(outer.Collapse(), expected);
    }
}

TEST(MaybeTest, TextForms) {
    EXPECT_EQ(ToMaybe(42).ToString(), "42");
    EXPECT_EQ(ToMaybe(true).ToString(), "True");
    EXPECT_EQ(ToMaybe(std::string("Racer")).ToString(), "Racer");
    EXPECT_EQ(Maybe<std::string>().ToString(), "<Nothing>");
    // The text of a nested Maybe is that of the inner one, so a present outer level does not show.
    EXPECT_EQ(ToMaybe(Maybe<int>()).ToString(), "<Nothing>");
    EXPECT_EQ(ToMaybe(ToMaybe(3)).ToString(), "3");
}

TEST(MaybeTest, ValueOfATemporaryIsMovedOut) {
    // 64 characters exceed the in-object buffer of the common std::string implementations, so the
    // text lives on the heap and `text` must own it once the temporary Maybe is gone.
    auto make = [] { return ToMaybe(std::string(64, 'x')); };
    const std::string text = make().Value();
    EXPECT_EQ(text.size(), 64u);
}

TEST(MaybeTest, ConvertsToAMaybeOfABaseHandleOrAWiderNumber) {
    const auto circle = std::make_shared<Circle>();
    const Maybe<std::shared_ptr<Shape>> shape = ToMaybe(circle);
    // The same address shows that the conversion shares the object and does not copy it.
    EXPECT_EQ(shape.Value().get(), circle.get());
    const Maybe<std::shared_ptr<Shape>> none = Maybe<std::shared_ptr<Circle>>();
    EXPECT_FALSE(none.HasValue());
    const Maybe<std::int64_t> userId = ToMaybe(7);
    EXPECT_EQ(userId, ToMaybe(std::int64_t{7}));
    // Narrowing conversions are not implicit.
    static_assert(!std::is_convertible_v<Maybe<int>, Maybe<bool>>);
    static_assert(!std::is_convertible_v<Maybe<std::int64_t>, Maybe<int>>);
}

TEST(MaybeConvertionsTest, CastKeepsTheObjectWhenItIsOfTheTargetType) {
    const std::shared_ptr<Shape> circle = std::make_shared<Circle>();
    const auto asCircle = ToMaybe(circle).Cast<std::shared_ptr<Circle>>();
    ASSERT_TRUE(asCircle.HasValue());
    EXPECT_EQ(asCircle.Value().get(), circle.get());
    // The cast goes by the object's dynamic type. Both targets derive from Shape, but the object
    // is a Circle, so Square gives Nothing instead of a failure.
    EXPECT_FALSE(ToMaybe(circle).Cast<std::shared_ptr<Square>>().HasValue());
    EXPECT_FALSE(Maybe<std::shared_ptr<Shape>>().Cast<std::shared_ptr<Circle>>().HasValue());

    Circle raw;
    Shape* rawShape = &raw;
    // With raw pointers the result refers to `raw` on the stack and owns nothing.
    EXPECT_EQ(ToMaybe(rawShape).Cast<Circle*>().Value(), &raw);
    EXPECT_FALSE(ToMaybe(rawShape).Cast<Square*>().HasValue());
}

TEST(MaybeConvertionsTest, MaybeCastGivesNothingForOtherTypesAndNull) {
    const std::shared_ptr<Shape> square = std::make_shared<Square>();
    EXPECT_FALSE(MaybeCast<std::shared_ptr<Circle>>(square).HasValue());
    EXPECT_TRUE(MaybeCast<std::shared_ptr<Square>>(square).HasValue());
    // A null handle and an object of another type give the same Nothing, so the caller cannot tell
    // which it was.
    EXPECT_FALSE(MaybeCast<std::shared_ptr<Square>>(std::shared_ptr<Shape>{}).HasValue());
}

TEST(MaybeConvertionsTest, ToMaybeFromListReadsOnlyTheFirstItem) {
    Testing::CountingRange<int> numbers{4, 5, 6};
    EXPECT_EQ(ToMaybeFromList(numbers), ToMaybe(4));
    // Checking for the end and reading the first item must not touch 5 or 6.
    EXPECT_EQ(numbers.Reads(), 1u);
    EXPECT_EQ(numbers.Released(), numbers.Started());

    EXPECT_FALSE(ToMaybeFromList(std::vector<int>{}).HasValue());
    const std::vector<std::shared_ptr<int>> nullFirst = {nullptr, std::make_shared<int>(1)};
    // The null first item decides the answer although a handle to 1 follows: the function does not
    // search for the first non-null item.
    EXPECT_FALSE(ToMaybeFromList(nullFirst).HasValue());
}

TEST(MaybeConvertionsTest, ToEnumerableYieldsTheValueOnEveryEnumeration) {
    const auto view = ToMaybe(9).ToEnumerable();
    // Two passes over one view show that enumerating it does not use the value up.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<int> seen(view.begin(), view.end());
        EXPECT_EQ(seen, std::vector<int>{9});
    }
    EXPECT_TRUE(Maybe<int>().ReturnList().empty());

    // The sequence holds its own copy, so it outlives the Maybe it came from.
    auto owned = [] { return ToMaybe(std::string("kept")).ToEnumerable(); }();
    EXPECT_EQ(*owned.begin(), "kept");
}

}  // namespace
}  // namespace Functional::Maybe

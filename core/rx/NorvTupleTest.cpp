/*
 * Checks tuples built with MakeNorvTuple: hashing, printing, equality and ordering, first with the
 * items' own behaviour and then with a comparer passed in. Combine recomputes expected hashes from
 * item hashes, which Hashed lets a test pick, so the exact shape of the folding tree is pinned
 * down. The eight-item cases matter because the last item lives in a nested tuple that hashing,
 * printing, equality and ordering all have to reach.
 */
#include "core/rx/NorvTuple.h"
#include "platform_if/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <memory>
#include <string>

namespace Norvale::Utilities::Rx {
namespace {

// An item whose hash is chosen by the test, so the folding tree can be checked exactly.
struct Hashed {
    std::int32_t hash;
    std::int32_t GetHashCode() const { return hash; }
    std::string ToString() const { return std::to_string(hash); }
    bool operator==(const Hashed&) const = default;
};

// The expected mixing step: multiply the first hash by 33, then XOR the second. The arithmetic is
// unsigned because signed overflow is undefined in C++, while unsigned wraps. Combine(1, 2) is 33
// ^ 2 = 35.
std::int32_t Combine(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(a) * 33u) ^
                                     static_cast<std::uint32_t>(b));
}

// Pairs are hashed first and then joined: a is 35 and b is 99 ^ 4 = 103, so four items give (35 *
// 33) ^ 103 = 1252.
TEST(NorvTupleTest, HashFoldsItemHashesOverAFixedTree) {
    const Hashed h1{1}, h2{2}, h3{3}, h4{4}, h5{5}, h6{6}, h7{7}, h8{8};
    const auto a = Combine(1, 2);
    const auto b = Combine(3, 4);
    const auto c = Combine(5, 6);
    EXPECT_EQ(MakeNorvTuple(h1).GetHashCode(), 1);
    EXPECT_EQ(MakeNorvTuple(h1, h2).GetHashCode(), a);
    EXPECT_EQ(MakeNorvTuple(h1, h2, h3).GetHashCode(), Combine(a, 3));
    // Not a left fold, which would give 38020.
    EXPECT_EQ(MakeNorvTuple(h1, h2, h3, h4).GetHashCode(), 1252);
    // An odd item out is mixed in after the full pairs: the fifth goes on top of the tree over the
    // first four, and the seventh joins c before the two halves meet.
    EXPECT_EQ(MakeNorvTuple(h1, h2, h3, h4, h5).GetHashCode(), Combine(Combine(a, b), 5));
    EXPECT_EQ(MakeNorvTuple(h1, h2, h3, h4, h5, h6).GetHashCode(), Combine(Combine(a, b), c));
    EXPECT_EQ(MakeNorvTuple(h1, h2, h3, h4, h5, h6, h7).GetHashCode(),
              Combine(Combine(a, b), Combine(c, 7)));
    // The eighth hash is the Rest tuple's own: a one-item tuple hashes to its item's hash.
    EXPECT_EQ(MakeNorvTuple(h1, h2, h3, h4, h5, h6, h7, h8).GetHashCode(),
              Combine(Combine(a, b), Combine(c, Combine(7, 8))));
}

TEST(NorvTupleTest, EightItemsNestTheLastInRest) {
    const auto t = MakeNorvTuple(1, 2, 3, 4, 5, 6, 7, 8);
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(t.Rest())>, NorvTuple<int>>);
    EXPECT_EQ(t.Rest().Item1(), 8);
    EXPECT_EQ(t.Item7(), 7);
    EXPECT_EQ(t.ToString(), "(1, 2, 3, 4, 5, 6, 7, 8)");
    EXPECT_EQ(t, MakeNorvTuple(1, 2, 3, 4, 5, 6, 7, 8));
    // Only the eighth item differs here, so equality and ordering must both look inside Rest to
    // tell the two apart.
    EXPECT_NE(t, MakeNorvTuple(1, 2, 3, 4, 5, 6, 7, 9));
    EXPECT_LT(t.CompareTo(MakeNorvTuple(1, 2, 3, 4, 5, 6, 7, 9)), 0);
}

TEST(NorvTupleTest, NullItemsWriteAsEmptyAndHashToZero) {
    const auto t = MakeNorvTuple(1, std::shared_ptr<int>{});
    EXPECT_EQ(t.ToString(), "(1, )");
    EXPECT_EQ(t.ItemsToString(), "1, ");
    EXPECT_EQ(t.GetHashCode(), Combine(1, 0));
    EXPECT_EQ(MakeNorvTuple(std::string("a"), true, 2.5f).ToString(), "(a, True, 2.5)");
}

TEST(NorvTupleTest, OrdersLexicographically) {
    struct Case {
        NorvTuple<int, int> left, right;
        int order;
    };
    // The first differing item decides: (1, 5) comes before (2, 0) since 1 < 2, and 5 against 0
    // has no say.
    for (const auto& c : {Case{MakeNorvTuple(1, 5), MakeNorvTuple(2, 0), -1},
                          Case{MakeNorvTuple(1, 5), MakeNorvTuple(1, 5), 0},
                          Case{MakeNorvTuple(2, 0), MakeNorvTuple(1, 9), 1},
                          Case{MakeNorvTuple(1, 6), MakeNorvTuple(1, 5), 1}}) {
        EXPECT_EQ(c.left.CompareTo(c.right), c.order) << c.left.ToString() << c.right.ToString();
    }
    // A null handle orders before any object.
    const auto null = MakeNorvTuple(std::shared_ptr<int>{});
    const auto one = MakeNorvTuple(std::make_shared<int>(1));
    EXPECT_EQ(null.CompareTo(one), -1);
    EXPECT_EQ(one.CompareTo(null), 1);
}

TEST(NorvTupleTest, OrderingAgainstNothingOrAnotherType) {
    const auto t = MakeNorvTuple(1, 2);
    EXPECT_EQ(t.CompareTo(nullptr), 1);
    // EXPECT_THROW does not check the message, so the exception is caught by hand. FAIL covers the
    // call returning normally, which would otherwise pass unnoticed.
    try {
        (void)t.CompareTo(std::string("text"));
        FAIL() << "ordering against text must fail";
    } catch (const System::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "other");
    }
    // Same numbers, but long items make it another tuple type, and passing a comparer does not
    // lift that restriction.
    EXPECT_THROW((void)t.CompareTo(MakeNorvTuple(1L, 2L), DefaultComparer{}),
                 System::ArgumentException);
}

TEST(NorvTupleTest, TuplesOfOtherItemTypesAreNeverEqual) {
    const auto ints = MakeNorvTuple(1, 2);
    EXPECT_FALSE(ints.Equals(MakeNorvTuple(std::int64_t{1}, std::int64_t{2})));
    EXPECT_FALSE(ints.Equals(nullptr));
    EXPECT_FALSE(ints.Equals(1));
    EXPECT_TRUE(ints.Equals(MakeNorvTuple(1, 2)));
    // Items that are handles compare by the objects they point to.
    EXPECT_EQ(MakeNorvTuple(std::make_shared<std::string>("a")),
              MakeNorvTuple(std::make_shared<std::string>("a")));
}

// Compares text ignoring case, to show that the structural forms use the comparer they are given.
struct IgnoreCase {
    static std::string Lower(std::string s) {
        // The cast to unsigned char is needed: std::tolower is undefined for negative values other
        // than EOF, and bytes above 127 are negative where char is signed.
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }
    bool Equals(const std::string& a, const std::string& b) const { return Lower(a) == Lower(b); }
    // Hashes the lowered text because items that Equals accepts must hash alike: "A" and "a" both
    // hash as "a".
    std::int32_t GetHashCode(const std::string& s) const { return System::GetHashCode(Lower(s)); }
    int Compare(const std::string& a, const std::string& b) const {
        return DefaultComparer{}.Compare(Lower(a), Lower(b));
    }
};

TEST(NorvTupleTest, StructuralFormsUseTheGivenComparer) {
    const auto upper = MakeNorvTuple(std::string("A"), std::string("B"));
    const auto lower = MakeNorvTuple(std::string("a"), std::string("b"));
    EXPECT_FALSE(upper.Equals(lower));
    EXPECT_TRUE(upper.Equals(lower, IgnoreCase{}));
    EXPECT_EQ(upper.GetHashCode(IgnoreCase{}), lower.GetHashCode(IgnoreCase{}));
    EXPECT_EQ(upper.CompareTo(lower, IgnoreCase{}), 0);
    // With a comparer whose hash agrees with the items' own, both hashes agree.
    EXPECT_EQ(lower.GetHashCode(DefaultEqualityComparer{}), lower.GetHashCode());
}

}  // namespace
}  // namespace Norvale::Utilities::Rx

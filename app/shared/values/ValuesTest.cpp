/*
 * Pins the equality, hash and default rules of the shared values, plus the answers about the
 * build's kind. The cases set up no registry, scene or event bus. Expected hashes are written as
 * literal numbers, so a changed hash formula fails here even while equality still holds.
 */
#include "app/shared/values/ClientEnvironment.h"
#include "app/shared/values/User.h"
#include "app/shared/values/UserInventory.h"
#include "platform_if/runtime/Object.h"

#include <gtest/gtest.h>

namespace Norvale::Application {
namespace {

using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;

TEST(UserIdTest, TextFormAndHash) {
    EXPECT_EQ(UserId(-5).ToString(), "-5");
    EXPECT_EQ(UserId(42).ToString(), "42");
    EXPECT_EQ(UserId(42), UserId(42));
    EXPECT_NE(UserId(42), UserId(43));
    // The expected hash is the upper 32 bits XORed with the lower 32: 1 ^ 3 = 2 here, and for -1
    // both halves are all ones, which gives 0.
    EXPECT_EQ(UserId(0x1'0000'0003).GetHashCode(), 2);
    EXPECT_EQ(UserId(-1).GetHashCode(), 0);
    EXPECT_EQ(System::GetHashCode(UserId(0x1'0000'0003)), 2);
}

TEST(UserTest, UsersAreEqualByUserIdAlone) {
    const User one(UserId(7), Nothing, "Racer12345");
    const User renamed(UserId(7), Functional::Maybe::ToMaybe(SocialId("fb-1")), "Speedy");
    const User other(UserId(8), Nothing, "Racer12345");
    EXPECT_EQ(one, renamed);
    EXPECT_EQ(one.GetHashCode(), renamed.GetHashCode());
    EXPECT_TRUE(one.IsSameUser(renamed));
    EXPECT_NE(one, other);
    // A user's hash differs from its id's hash: 9 is the lower half alone, where XORing the halves
    // would give 1 ^ 9 = 8.
    EXPECT_EQ(User(UserId(0x1'0000'0009), Nothing, "").GetHashCode(), 9);
}

TEST(UserTest, TheSocialIdIsThereOnlyWhenGiven) {
    EXPECT_TRUE(User(UserId(7), Nothing, "a").SocialId().IsNothing());
    const User withSocial(UserId(7), Functional::Maybe::ToMaybe(SocialId("fb-1")), "a");
    ASSERT_TRUE(withSocial.SocialId().IsSomething());
    EXPECT_EQ(withSocial.SocialId().Value().FacebookId(), "fb-1");
}

TEST(UserInventoryTest, OnlyTheExactNameCoinDefaultsToAHundred) {
    EXPECT_EQ(UserInventory::Empty().GetAmountFor("coin"), 100);
    EXPECT_EQ(UserInventory::Empty().GetAmountFor("Coin"), 0);
    EXPECT_EQ(UserInventory::Empty().GetAmountFor("right_answers"), 0);
    UserInventory::ItemMap items;
    items.Add("coin", 0);
    items.Add("right_answers", 3);
    const UserInventory inventory(items);
    // A stored 0 wins over the default of 100, which stands for a missing entry and not for a
    // spent balance.
    EXPECT_EQ(inventory.GetAmountFor("coin"), 0);
    EXPECT_EQ(inventory.GetAmountFor("right_answers"), 3);
}

TEST(UserInventoryTest, EqualityFollowsTheOrderOfTheEntries) {
    UserInventory::ItemMap first;
    first.Add("coin", 5);
    first.Add("right_answers", 2);
    UserInventory::ItemMap reversed;
    reversed.Add("right_answers", 2);
    reversed.Add("coin", 5);
    // Each inventory copies the map into its own allocation, so this equality comes from the
    // entries, not from a shared pointer.
    EXPECT_EQ(UserInventory(first), UserInventory(first));
    EXPECT_FALSE(UserInventory(first) == UserInventory(reversed));
    EXPECT_FALSE(UserInventory(first) == UserInventory::Empty());
    EXPECT_EQ(UserInventory::Empty(), UserInventory::Empty());
}

TEST(ClientEnvironmentTest, TheBuildsKindAnswersAllThreeQuestions) {
    // The kind depends on the build under test, so the answers are checked relative to it.
    const auto kind = ClientEnvironment::Get();
    EXPECT_EQ(ClientEnvironment::IsProd(), kind == BuildType::Production);
    EXPECT_EQ(ClientEnvironment::IsProdOrRC(), kind != BuildType::Development);
    EXPECT_EQ(static_cast<int>(BuildType::Production), 0);
    EXPECT_EQ(static_cast<int>(BuildType::ReleaseCandidate), 1);
    EXPECT_EQ(static_cast<int>(BuildType::Development), 2);
}

}  // namespace
}  // namespace Norvale::Application

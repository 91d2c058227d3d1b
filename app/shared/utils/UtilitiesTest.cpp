/*
 * Tests the small shared helpers, mostly as pure calls on literal values chosen so that a swapped
 * bound, a wrong order or a missed branch changes the result. Two groups need a host around them:
 * the delayed executor runs on a frame loop that the test steps by hand, and the country look-up
 * reads a scripted native class that the fixture registers before each expectation.
 */
#include "app/shared/utils/CollectionsExtensions.h"
#include "app/shared/utils/DeviceInformation.h"
#include "app/shared/utils/DictionaryExtensions.h"
#include "app/shared/utils/Maths.h"
#include "app/shared/utils/RxDelayedExecutor.h"
#include "app/shared/utils/SafeCastingExtensions.h"
#include "app/shared/utils/StringExtensions.h"
#include "host/bridge/NativeClassRegistry.h"
#include "host/loop/ScopedFrameLoop.h"
#include "platform_if/runtime/Exceptions.h"
#include "testing/DeviceTestFixture.h"
#include "toolkit/device/DeviceInformation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvale {
namespace {

using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using namespace std::chrono_literals;

// Each helper gets a value on either side of its bound, so exchanging the two would fail here.
TEST(MathsTest, MaxCapsAndMinRaises) {
    EXPECT_EQ(Maths::Max(7, 5), 5);
    EXPECT_EQ(Maths::Max(3, 5), 3);
    EXPECT_EQ(Maths::Min(3, 5), 5);
    EXPECT_EQ(Maths::Min(7, 5), 7);
    const auto scale = Maths::UniformScale(0.5f);
    EXPECT_EQ(scale.x, 0.5f);
    EXPECT_EQ(scale.y, 0.5f);
    EXPECT_EQ(scale.z, 0.5f);
}

TEST(StringExtensionsTest, BlankAndAbsentTextsAreEmpty) {
    using Utils::StringExtensions::IsEmptyOrNull;
    EXPECT_TRUE(IsEmptyOrNull("   "));
    EXPECT_TRUE(IsEmptyOrNull(""));
    EXPECT_TRUE(IsEmptyOrNull(" \t\r\n"));
    EXPECT_FALSE(IsEmptyOrNull("a"));
    // White space is ignored at the ends only; one other character makes the text count as filled.
    EXPECT_FALSE(IsEmptyOrNull(" a "));
    // Takes the overload for optional text, which checks for Nothing before it reads the value.
    EXPECT_TRUE(IsEmptyOrNull(Maybe<std::string>(Nothing)));
    EXPECT_FALSE(IsEmptyOrNull(Functional::Maybe::ToMaybe(std::string("x"))));
}

TEST(DictionaryExtensionsTest, AppendKeepsBothInOrderAndRefusesADuplicate) {
    using Utils::DictionaryExtensions::AppendToNewDictionary;
    using Utils::DictionaryExtensions::ItemAmounts;
    ItemAmounts server;
    server.Add("coin", 5);
    ItemAmounts local;
    local.Add("right_answers", 2);
    const auto merged = AppendToNewDictionary(server, local);
    std::vector<std::string> keys;
    for (const auto& entry : merged) keys.push_back(entry.first);
    // The order is part of the contract: entries of the first map come before those of the second.
    EXPECT_THAT(keys, ::testing::ElementsAre("coin", "right_answers"));
    ItemAmounts alsoCoin;
    alsoCoin.Add("coin", 1);
    // "coin" is already in the merged map when the second loop adds it again, so the failure comes
    // from the dictionary's Add.
    EXPECT_THROW(AppendToNewDictionary(server, alsoCoin), System::Exception);
}

TEST(CollectionsExtensionsTest, IfValueCallsOnlyForAPresentKey) {
    const std::map<std::string, int> cars{{"red", 1}};
    int seen = 0;
    CollectionsExtensions::IfValue(cars, std::string("red"), [&](int value) { seen = value; });
    // Runs after the "red" call, so a wrong call for the missing key would overwrite the 1 with
    // -1.
    CollectionsExtensions::IfValue(cars, std::string("blue"), [&](int) { seen = -1; });
    EXPECT_EQ(seen, 1);
}

TEST(CollectionsExtensionsTest, GetIndexMaybeGivesTheFirstMatch) {
    const auto isEven = [](int value) { return value % 2 == 0; };
    EXPECT_TRUE(CollectionsExtensions::GetIndexMaybe(std::vector<int>{}, isEven).IsNothing());
    // Both 4 and 6 are even; index 1 shows that the search stops at the first match.
    EXPECT_EQ(CollectionsExtensions::GetIndexMaybe(std::vector<int>{1, 4, 6}, isEven).Value(), 1);
    EXPECT_TRUE(CollectionsExtensions::GetIndexMaybe(std::vector<int>{1, 3}, isEven).IsNothing());
}

// Random starts from a default-built element, so this type must be default-constructible; an empty
// Name then marks "nothing chosen".
struct WeightedCar {
    std::string Name;
    std::int32_t Weight = 0;
};

TEST(CollectionsExtensionsTest, RandomFollowsTheWeights) {
    const auto name = [](const WeightedCar& car) { return car.Name; };
    // The items of weight 0 win for a moment, since a draw of 0 is >= the running total 0, but "c"
    // then replaces them: its draw is also compared with 0.
    const std::vector<WeightedCar> onlyThird{{"a", 0}, {"b", 0}, {"c", 3}};
    // Every answer the random source may give for a maximum n: 0, the largest, and one between.
    for (const auto pick : {0, 1, 2}) {
        // While the running total is still 0, n is 0 and min(pick, n - 1) would give -1, so that
        // case answers 0.
        const auto next = [pick](std::int32_t n) { return n == 0 ? 0 : std::min(pick, n - 1); };
        EXPECT_EQ(name(CollectionsExtensions::Random(onlyThird, &WeightedCar::Weight, next)), "c");
    }
    // The loop never runs for an empty list, so the default element comes back without a draw.
    EXPECT_EQ(name(CollectionsExtensions::Random(std::vector<WeightedCar>{}, &WeightedCar::Weight,
                                                 [](std::int32_t) { return 0; })),
              "");

    // Weights 1, 3: totals 1 then 4; the second wins when the draw of [0, 4) is 1 or more.
    const std::vector<WeightedCar> two{{"light", 1}, {"heavy", 3}};
    // Gives the same number whatever maximum is asked for, which lets one value decide every step
    // of the pass.
    const auto draw = [](std::int32_t value) { return [value](std::int32_t) { return value; }; };
    // The draw 0 passes "light" (0 >= 0) but not "heavy" (0 >= 1).
    EXPECT_EQ(name(CollectionsExtensions::Random(two, &WeightedCar::Weight, draw(0))), "light");
    EXPECT_EQ(name(CollectionsExtensions::Random(two, &WeightedCar::Weight, draw(1))), "heavy");
    const std::vector<WeightedCar> zeroAfter{{"first", 2}, {"never", 0}};
    // After "first" the total is 2 and stays 2 for "never"; the largest draw below 2 is 1, which
    // does not reach it.
    EXPECT_EQ(name(CollectionsExtensions::Random(zeroAfter, &WeightedCar::Weight, draw(1))),
              "first");
}

// The virtual destructor makes the type polymorphic, which dynamic_pointer_cast needs to test for
// Derived at run time.
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};

TEST(SafeCastingExtensionsTest, TypeTestsOnHandles) {
    const std::shared_ptr<Base> derived = std::make_shared<Derived>();
    const std::shared_ptr<Base> base = std::make_shared<Base>();
    EXPECT_TRUE(SafeCastingExtensions::Is<Derived>(derived));
    EXPECT_FALSE(SafeCastingExtensions::Is<Derived>(base));
    EXPECT_FALSE(SafeCastingExtensions::Is<Derived>(std::shared_ptr<Base>()));

    // Starts non-null so that the failed test below proves the output handle is cleared, not just
    // left alone.
    std::shared_ptr<Derived> value = std::make_shared<Derived>();
    EXPECT_FALSE(SafeCastingExtensions::Is<Derived>(base, value));
    EXPECT_EQ(value, nullptr);
    EXPECT_TRUE(SafeCastingExtensions::Is<Derived>(derived, value));
    // The cast handle shares the same object; no copy is made.
    EXPECT_EQ(value.get(), derived.get());

    int calls = 0;
    SafeCastingExtensions::IfIs<Derived>(derived, [&] { ++calls; });
    // Adds 10 where the form without argument adds 1, so the final sum tells which of the two ran.
    SafeCastingExtensions::IfIs<Derived>(
        derived, [&](const std::shared_ptr<Derived>& d) { calls += d ? 10 : 0; });
    SafeCastingExtensions::IfIs<Derived>(base, [&] { ++calls; });
    // An empty std::function must be skipped before the call, as calling it would throw
    // std::bad_function_call.
    SafeCastingExtensions::IfIs<Derived>(derived, std::function<void()>());
    // 1 from the plain action plus 10 from the one taking the handle; the other two calls add
    // nothing.
    EXPECT_EQ(calls, 11);
}

TEST(RxDelayedExecutorTest, RunsOnceAfterTheDelayAndDisposingCancels) {
    Host::ScopedFrameLoop host;
    Application::RxDelayedExecutor executor;
    int ran = 0;
    int cancelled = 0;
    const auto handle = executor.Execute(500ms, [&] { ++ran; });
    const auto cancel = executor.Execute(500ms, [&] { ++cancelled; });
    // Four frames of 100 ms make 400 ms, short of the 500 ms delay, so the second handle is
    // disposed while its call is still pending.
    host->RunFrames(4, 100ms);
    EXPECT_EQ(ran, 0);
    cancel->Dispose();
    // Brings the time to 700 ms, past the delay.
    host->RunFrames(3, 100ms);
    EXPECT_EQ(ran, 1);
    // Another second of frames shows that the timer does not repeat.
    host->RunFrames(10, 100ms);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_TRUE(host.UnhandledErrors().empty());
}

// Scripts the native device class, so that GetCountry is tested through the real toolkit look-up.
class GetCountryTest : public Testing::DeviceTestFixture {
  protected:
    // The device's information class answering these locale and region.
    void Answer(std::string locale, std::string region) {
        Host::NativeClassDefinition scripted;
        scripted.Constructor =
            [locale, region](Host::NativeArgs) -> std::shared_ptr<Engine::INativeObject> {
            // The lambdas hold their own copies of both texts, because they run after Answer has
            // returned.
            return std::make_shared<Host::NativeInstance>(
                "com.norvale.platform.deviceinfo.DeviceInfo",
                Host::NativeMethods{
                    {"getLocale",
                     [locale](Host::NativeArgs) -> Engine::NativeValue { return locale; }},
                    {"getRegionModifier",
                     [region](Host::NativeArgs) -> Engine::NativeValue { return region; }},
                });
        };
        // The test calls Answer several times under this one name, so its later expectations rely
        // on the newest registration being the one used.
        registry_->Register("com.norvale.platform.deviceinfo.DeviceInfo", std::move(scripted));
    }
};

TEST_F(GetCountryTest, TheRegionOfTheLocaleElseTheDevicesRegion) {
    // Locale and region disagree on purpose: "BR" can only have come from the locale.
    Answer("pt-BR", "PT");
    EXPECT_EQ(Utils::DeviceInformation::GetCountry(), "BR");
    Answer("pt", "PT");
    EXPECT_EQ(Utils::DeviceInformation::GetCountry(), "PT");
    // "TW" is both the last part and the region, so "Hant" rules out either of those as the
    // source.
    Answer("zh-Hant-TW", "TW");
    EXPECT_EQ(Utils::DeviceInformation::GetCountry(), "Hant") << "the second part of the split";
}

}  // namespace
}  // namespace Norvale

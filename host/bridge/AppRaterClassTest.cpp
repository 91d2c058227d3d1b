/*
 * Drives the app rater through the bridge as a program would, then compares what the host
 * recorded. The cases cover which constructor arguments are refused, and how configuration and
 * requests are kept apart for each object.
 */
#include "host/bridge/AppRaterClass.h"
#include "host/bridge/PlayerClass.h"
#include "platform_if/bridge/NativeBridge.h"
#include "platform_if/bridge/NativeBridgeException.h"
#include "platform_if/bridge/NativePlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Norvale::Host {
namespace {

using ::testing::IsEmpty;

// Members are built in declaration order: the registry first, then the classes registered in it,
// and last the runtime that offers them. They are destroyed in reverse, so the runtime goes before
// the registry member.
class AppRaterClassTest : public ::testing::Test {
  protected:
    std::shared_ptr<NativeClassRegistry> registry_ = std::make_shared<NativeClassRegistry>();
    std::shared_ptr<Engine::INativeObject> activity_ = RegisterPlayerClass(*registry_);
    std::shared_ptr<AppRaterRecords> records_ = RegisterAppRaterClass(*registry_);
    Engine::ScopedNativeRuntime runtime_{registry_};
};

TEST_F(AppRaterClassTest, IsMadeWithTheActivityOnly) {
    // Three refusals, each stopped by a different check: no argument fails the count, a string is
    // not an object, and an object of another class fails the class name comparison.
    EXPECT_THROW(Engine::NativeObject{AppRaterClassName}, Engine::NativeBridgeException);
    EXPECT_THROW(Engine::NativeObject(AppRaterClassName, "activity"),
                 Engine::NativeBridgeException);
    const auto other = std::make_shared<NativeInstance>("other", NativeMethods{});
    EXPECT_THROW(Engine::NativeObject(AppRaterClassName, other), Engine::NativeBridgeException);
    // None of the refused constructions got as far as adding a record.
    EXPECT_THAT(records_->Objects(), IsEmpty());
    Engine::NativeObject(AppRaterClassName, Engine::NativePlayer::CurrentActivity());
    EXPECT_EQ(records_->Objects().size(), 1u);
}

TEST_F(AppRaterClassTest, KeepsEachObjectsConfigurationAndRequests) {
    const Engine::NativeObject first(AppRaterClassName, Engine::NativePlayer::CurrentActivity());
    const Engine::NativeObject second(AppRaterClassName, Engine::NativePlayer::CurrentActivity());
    first.Call("configureAppRater", std::int32_t{2});
    // A long is not accepted as an int, so the second object stays unconfigured, as the last
    // expectation shows.
    EXPECT_THROW(second.Call("configureAppRater", std::int64_t{2}), Engine::NativeBridgeException);
    // Four texts instead of five are refused before being stored, so they don't show up among the
    // requests below.
    EXPECT_THROW(first.Call("showAppRateDialog", "T", "M", "R", "L"),
                 Engine::NativeBridgeException);
    for (int i = 0; i < 3; ++i) first.Call("showAppRateDialog", "T", "M", "R", "L", "N");

    const auto objects = records_->Objects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].AttemptsToShow, 2);
    EXPECT_EQ(objects[0].Requested.size(), 3u);
    // With 2 configured, only the second of the three requests opens the dialog; the third starts
    // the next count.
    ASSERT_EQ(objects[0].Opened.size(), 1u);
    EXPECT_EQ(objects[0].Opened[0], (RatingDialogTexts{"T", "M", "R", "L", "N"}));
    EXPECT_EQ(objects[1].AttemptsToShow, std::nullopt);
}

}  // namespace
}  // namespace Norvale::Host

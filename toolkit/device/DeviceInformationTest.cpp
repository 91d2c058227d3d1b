/*
 * Tests the path from the static DeviceInformation functions through the factory to a native
 * class, and then DefaultDeviceInformation on its own. The fixture supplies the native registry
 * and the reachability that the tests alter. One test scripts its own native class to count
 * objects and return null, and another empties the registry to see the failure.
 */
#include "platform_if/bridge/NativeBridgeException.h"
#include "testing/DeviceTestFixture.h"
#include "toolkit/device/DefaultDeviceInformation.h"
#include "toolkit/device/DeviceInformation.h"

namespace Norvale::Platform::DeviceInfo {
namespace {

using Core::Impl::DefaultDeviceInformation;
using Engine::NetworkReachability;
using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;

// Wraps the expected text as the getters do, so that both sides of a comparison are Maybe values.
Maybe<std::string> Text(const char* text) {
    return ToMaybe(std::string(text));
}

class DeviceInformationTest : public Testing::DeviceTestFixture {};

TEST_F(DeviceInformationTest, AnswersComeFromTheNativeClassOfThisMachine) {
    // Set before the reads, because the expected connection type below depends on it.
    reachability_->Set(NetworkReachability::ReachableViaCarrierDataNetwork);

    EXPECT_EQ(DeviceInformation::Locale(), Text("pt-BR"));
    EXPECT_EQ(DeviceInformation::Language(), Text("pt"));
    EXPECT_EQ(DeviceInformation::RegionModifier(), Text("BR"));
    EXPECT_EQ(DeviceInformation::Platform(), Text("Linux"));
    EXPECT_EQ(DeviceInformation::OsVersion(), Text("Linux 6.1 Test"));
    EXPECT_EQ(DeviceInformation::DeviceModel(), Text("Test Board"));
    EXPECT_EQ(DeviceInformation::ConnectionType(), Text("Cellular"));
    // An empty carrier is still an answer and differs from the Nothing that the scripted class's
    // null gives in the next test.
    EXPECT_EQ(DeviceInformation::Carrier(), Text(""));
}

TEST_F(DeviceInformationTest, EveryReadAsksANewNativeObjectAndNullStaysNull) {
    int created = 0;
    Host::NativeClassDefinition scripted;
    scripted.Constructor =
        [&created](Host::NativeArgs args) -> std::shared_ptr<Engine::INativeObject> {
        // Argument 0 is the activity that AndroidDeviceInformation passes on construction; the
        // object read here is not used further.
        Host::NativeArguments::Object(args, 0, "<init>");
        // The counter is shared by reference, while each instance's method captures its own serial
        // by value. The first object therefore keeps answering with 1 after a second one is made.
        const int serial = ++created;
        return std::make_shared<Host::NativeInstance>(
            "com.norvale.platform.deviceinfo.DeviceInfo",
            Host::NativeMethods{
                {"getLocale",
                 [serial](Host::NativeArgs) -> Engine::NativeValue {
                     return "en-GB#" + std::to_string(serial);
                 }},
                {"getCarrier",
                 [](Host::NativeArgs) -> Engine::NativeValue { return std::monostate{}; }},
            });
    };
    // From here on the reads reach the scripted class instead of the one that answered in the test
    // above.
    registry_->Register("com.norvale.platform.deviceinfo.DeviceInfo", std::move(scripted));

    EXPECT_EQ(DeviceInformation::Locale(), Text("en-GB#1"));
    EXPECT_EQ(DeviceInformation::Locale(), Text("en-GB#2"));
    EXPECT_EQ(DeviceInformation::Carrier(), Nothing);
    // Two Locale reads and one Carrier read make three objects. The count is checked before the
    // Language read below, which creates another.
    EXPECT_EQ(created, 3);
    // A method the native class lacks is a bridge failure that reaches the caller.
    EXPECT_THROW(DeviceInformation::Language(), Engine::NativeBridgeException);
}

TEST_F(DeviceInformationTest, AMissingNativeClassReachesTheCaller) {
    // The empty registry is in force while this scope lives, so the failure comes from creating
    // the native object and not from getLocale.
    const Engine::ScopedNativeRuntime empty(std::make_shared<Host::NativeClassRegistry>());
    EXPECT_THROW(DeviceInformation::Locale(), Engine::NativeBridgeException);
}

TEST_F(DeviceInformationTest, DefaultInformationAnswersFromTheEngine) {
    // Built directly, because the factory returns the Android implementation.
    const DefaultDeviceInformation info;
    EXPECT_EQ(info.GetLocale(), Text("Unknown"));
    EXPECT_EQ(info.GetLanguage(), Text("Unknown"));
    EXPECT_EQ(info.GetRegionModifier(), Text("Unknown"));
    EXPECT_EQ(info.GetCarrier(), Text("Unknown"));
    EXPECT_EQ(info.GetPlatform(), Text("Linux"));
    EXPECT_EQ(info.GetOsVersion(), Text("Linux 6.1 Test"));
    EXPECT_EQ(info.GetDeviceModel(), Text("Test Board"));

    const struct {
        NetworkReachability reachability;
        const char* expected;
    } cases[] = {
        {NetworkReachability::NotReachable, "None"},
        {NetworkReachability::ReachableViaLocalAreaNetwork, "WiFi"},
        {NetworkReachability::ReachableViaCarrierDataNetwork, "Cellular"},
    };
    // One instance serves all three cases, which shows that the connection is asked for anew on
    // each call.
    for (const auto& c : cases) {
        reachability_->Set(c.reachability);
        EXPECT_EQ(info.GetConnectionType(), Text(c.expected)) << c.expected;
    }
}

}  // namespace
}  // namespace Norvale::Platform::DeviceInfo

/*
 * Checks how POSIX locale names split into a language and a region, and what the device info class
 * answers when called through the native bridge. The second test hands the class a fixed locale,
 * connection type and system, so the expected answers do not depend on the machine running it.
 */
#include "host/bridge/PlayerClass.h"
#include "host/device/DeviceInfoClass.h"
#include "platform_if/bridge/NativeBridge.h"
#include "platform_if/bridge/NativeBridgeException.h"
#include "platform_if/bridge/NativePlayer.h"

#include <gtest/gtest.h>

namespace Norvale::Host {
namespace {

TEST(ParsePosixLocaleTest, GivesALanguageAndARegion) {
    const struct {
        const char* posix;
        const char* language;
        const char* region;
    } cases[] = {
        {"fr_FR.UTF-8", "fr", "FR"},
        {"de_AT", "de", "AT"},
        {"pt_br.utf8@x", "pt", "BR"},
        {"es-ES", "es", "ES"},
        {"it", "it", "IT"},
        {"en", "en", "US"},
        {"C", "en", "US"},
        {"C.UTF-8", "en", "US"},
        {"POSIX", "en", "US"},
        {"", "en", "US"},
        {"ca_ES@valencia", "ca", "ES"},
        {"sr_RS.UTF-8@latin", "sr", "RS"},
    };
    // The rows also fix the fallbacks: "it" without a region must give IT, but "en" gives US, and
    // C, POSIX and empty text give en with US. Streaming c.posix names the row that failed.
    for (const auto& c : cases) {
        const auto parts = ParsePosixLocale(c.posix);
        EXPECT_EQ(parts.Language, c.language) << c.posix;
        EXPECT_EQ(parts.Region, c.region) << c.posix;
    }
}

// Stands in for the real system information, so the platform, version and model answers are known
// in advance.
class FixedSystem final : public Engine::ISystemInfo {
  public:
    Engine::RuntimePlatform Platform() const override { return Engine::RuntimePlatform::Linux; }
    std::string OperatingSystem() const override { return "Linux 6.1 Test"; }
    std::string DeviceModel() const override { return "Test Board"; }
    std::vector<std::string> CommandLineArguments() const override { return {}; }
};

TEST(DeviceInfoClassTest, AnswersTheEightQuestionsFromThisMachine) {
    // The runtime scope must outlive the calls below, and the player class is registered too
    // because CurrentActivity supplies the constructor argument.
    auto registry = std::make_shared<NativeClassRegistry>();
    const Engine::ScopedNativeRuntime scope(registry);
    RegisterPlayerClass(*registry);
    RegisterDeviceInfoClass(
        *registry, {[] { return std::string("fr_CA.UTF-8"); }, [] { return std::string("WiFi"); },
                    std::make_shared<FixedSystem>()});

    const Engine::NativeObject info(std::string(DeviceInfoClassName),
                                    Engine::NativePlayer::CurrentActivity());

    EXPECT_EQ(info.Call<std::string>("getLocale"), "fr-CA");
    EXPECT_EQ(info.Call<std::string>("getLanguage"), "fr");
    EXPECT_EQ(info.Call<std::string>("getRegionModifier"), "CA");
    EXPECT_EQ(info.Call<std::string>("getPlatform"), "Linux");
    EXPECT_EQ(info.Call<std::string>("getOSVersion"), "Linux 6.1 Test");
    EXPECT_EQ(info.Call<std::string>("getDeviceModel"), "Test Board");
    EXPECT_EQ(info.Call<std::string>("getConnectionType"), "WiFi");
    EXPECT_EQ(info.Call<std::string>("getCarrier"), "");
    // Constructing the class without an activity must fail.
    EXPECT_THROW(Engine::NativeObject(std::string(DeviceInfoClassName)),
                 Engine::NativeBridgeException);
}

}  // namespace
}  // namespace Norvale::Host

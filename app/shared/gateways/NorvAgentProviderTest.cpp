/*
 * Pins the header text against a scripted device: each test installs a device for its own scope,
 * sets what it reports, and compares the string Get builds from it.
 */
#include "app/shared/gateways/NorvAgentProvider.h"
#include "platform_if/config/HostConfiguration.h"
#include "testing/DeviceScope.h"

#include <gtest/gtest.h>

namespace Norvale::Application {
namespace {

using Engine::NetworkReachability;

TEST(NorvAgentProviderTest, ElevenFieldsWithTheLocaleTwiceAndItsCountry) {
    Testing::DeviceScope device("es_AR.UTF-8");
    Engine::ScopedHostConfiguration configuration(
        Engine::HostConfiguration().With("applicationVersion", "2.4.1"));
    device.Reachability().Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(NorvAgentProvider::Get(),
              "1|And-And|Pixel 7|0|Android OS 13 / API-33|0|2.4.1|es-AR|es-AR|AR|1");
    // Calling Get again after the change shows that reachability is not kept: the last field goes
    // from 1 on the local network to 0 on carrier data.
    device.Reachability().Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(NorvAgentProvider::Get().back(), '0');
    EXPECT_STREQ(NorvAgentProvider::TAG, "Norv-Agent");
}

TEST(NorvAgentProviderTest, AnIPhoneIsTheAppStore) {
    Testing::DeviceScope device("fr_FR.UTF-8", Engine::RuntimePlatform::IPhone);
    // Thirteen characters end at the second separator, so the test does not depend on the model
    // that follows.
    EXPECT_EQ(NorvAgentProvider::Get().substr(0, 13), "1|iOS-AppStr|");
}

}  // namespace
}  // namespace Norvale::Application

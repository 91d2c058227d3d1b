/*
 * Describes the app and device as one line of eleven fields joined by '|', read afresh at each
 * call.
 */
#include "app/shared/gateways/NorvAgentProvider.h"

#include "app/shared/utils/DeviceInformation.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/device/SystemInfo.h"
#include "platform_if/http/Reachability.h"
#include "toolkit/device/DeviceInformation.h"

#include <array>

namespace Norvale::Application {

std::string NorvAgentProvider::Get() {
    const auto system = Engine::SystemInfo::Current();
    const std::string locale =
        Platform::DeviceInfo::DeviceInformation::Locale().OrElse(std::string());
    // Only a local network counts as wifi; a mobile connection and no connection both give "0".
    const bool wifi = Engine::Reachability::InternetReachability() ==
                      Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    // Position is what identifies a field, so the order must stay. An unknown locale leaves its
    // two places empty, as in "version|||country", and the later fields keep their places.
    const std::array<std::string, 11> fields{
        NorvAgentVersion,
        system->Platform() == Engine::RuntimePlatform::IPhone ? "iOS-AppStr" : "And-And",
        system->DeviceModel(),
        IsTablet,
        system->OperatingSystem(),
        IsPaid,
        Engine::HostSettings::Get(Engine::HostSettings::ApplicationVersion),
        locale,
        locale,
        Utils::DeviceInformation::GetCountry(),
        wifi ? "1" : "0",
    };
    std::string agent;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) agent += '|';
        agent += fields[i];
    }
    return agent;
}

}  // namespace Norvale::Application

#pragma once

#include <string_view>

namespace Norvale::Platform::RemoteConfigurations::Domain {

enum class PlatformType { Android = 0, Ios = 1 };

// The wire name: the member's name in lower case, "android" or "ios".
constexpr std::string_view WireName(PlatformType platform) {
    return platform == PlatformType::Ios ? "ios" : "android";
}

}  // namespace Norvale::Platform::RemoteConfigurations::Domain

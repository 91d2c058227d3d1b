#pragma once

#include "host/bridge/NativeClassRegistry.h"
#include "platform_if/device/SystemInfo.h"
#include "platform_if/http/Reachability.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Norvale::Host {

inline constexpr std::string_view DeviceInfoClassName =
    "com.norvale.platform.deviceinfo.DeviceInfo";

// A locale as language and region: "fr_FR.UTF-8" gives fr and FR. A POSIX locale without a
// language ("C", "POSIX", empty) counts as en-US; one without a region takes US for English and
// the language in capitals otherwise.
struct LocaleParts {
    std::string Language;
    std::string Region;
};
LocaleParts ParsePosixLocale(std::string_view posixLocale);

// The locale the user's environment selects for messages: LC_ALL, else LC_MESSAGES, else LANG.
std::string PosixLocaleFromEnvironment();

// "WiFi" over a local network, "Cellular" over the carrier's data network, else "None".
std::string ConnectionTypeName(Engine::NetworkReachability reachability);

struct DeviceInfoSources {
    std::function<std::string()> PosixLocale = PosixLocaleFromEnvironment;
    // "WiFi", "Cellular" or "None"; by default from the installed reachability.
    std::function<std::string()> ConnectionType = [] {
        return ConnectionTypeName(Engine::Reachability::InternetReachability());
    };
    // Null: the installed system information, at each question.
    std::shared_ptr<Engine::ISystemInfo> System;
};

// The maker's device-information class, answering from this machine: created with the activity,
// it answers "getLocale" ("fr-FR"), "getLanguage" ("fr"), "getRegionModifier" ("FR"),
// "getPlatform", "getOSVersion", "getDeviceModel", "getConnectionType" and "getCarrier" (the
// empty text: a computer has no mobile carrier).
void RegisterDeviceInfoClass(NativeClassRegistry& registry, DeviceInfoSources sources);

}  // namespace Norvale::Host

#pragma once
// The host's native runtime with everything a phone's would offer the client: the engine's player
// and its activity, the maker's device-information and unique-id classes and the
// encrypted-preferences library, all answering from this machine, and the maker's
// local-notification manager and app rater, which keep what they are asked.
//
//   Engine::NativeBridge::Install(Norvale::Host::MakeNativeRuntime({}));

#include "host/bridge/LocalNotificationManagerClass.h"
#include "host/bridge/NativeClassRegistry.h"
#include "host/device/DeviceInfoClass.h"
#include "host/device/SecurePreferencesClass.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Norvale::Host {

struct NativeComponentSettings {
    // Where the secure store and its key live; DefaultSecureStoreLocation() when not given.
    std::optional<SecureStoreLocation> SecureStore;
    std::filesystem::path MachineIdFile = "/etc/machine-id";
    // Scopes the device id to this application, as a phone's system does.
    std::string ApplicationId = "com.norvale.client";
    DeviceInfoSources DeviceInfo;
    LocalNotificationSettings LocalNotifications =
        LocalNotificationSettings::FromHostConfiguration();
};

std::shared_ptr<NativeClassRegistry> MakeNativeRuntime(NativeComponentSettings settings);

}  // namespace Norvale::Host

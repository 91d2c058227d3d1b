#pragma once

#include "host/bridge/NativeClassRegistry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Norvale::Host {

inline constexpr std::string_view UniqueIdClassName = "com.norvale.uniqueid.UniqueId";

// This machine's device id for one application, in the shape of a phone's: 16 lower-case hex
// digits, the start of HMAC-SHA256 keyed with the machine id over the application id, so that
// the machine id itself never leaves the machine and two applications get unrelated ids.
// nullopt when the machine-id file is missing or does not hold 32 hex digits.
std::optional<std::string> ApplicationDeviceId(const std::filesystem::path& machineIdFile,
                                               std::string_view applicationId);

// The maker's unique-id class: static "getAndroidId" answers ApplicationDeviceId, or null.
void RegisterUniqueIdClass(NativeClassRegistry& registry, std::filesystem::path machineIdFile,
                           std::string applicationId);

}  // namespace Norvale::Host

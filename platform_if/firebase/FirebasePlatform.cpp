/*
 * Holds the process's Firebase platform and names its dependency statuses. Install puts a platform
 * in the slot and returns the one it replaces; Instance reads the slot and throws while it is
 * empty, so installation must come before first use.
 */
#include "platform_if/firebase/FirebasePlatform.h"

#include "platform_if/runtime/Exceptions.h"

namespace Engine {

// The views point at string literals and stay valid for the whole run.
std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // A value outside the enumerators reads as the general unavailable status, never as
    // "Available".
    return "UnavailableOther";
}

std::shared_ptr<IFirebasePlatform> FirebasePlatform::Instance() {
    auto platform = Slot().Current();
    if (!platform) throw System::InvalidOperationException("No Firebase platform is installed.");
    return platform;
}

std::shared_ptr<IFirebasePlatform> FirebasePlatform::Install(
    std::shared_ptr<IFirebasePlatform> platform) {
    return Slot().Install(std::move(platform));
}

System::ProcessSlot<IFirebasePlatform>& FirebasePlatform::Slot() {
    // Created on the first call, and safely so when several threads make it at once, so code
    // running during static initialization can use the slot too.
    static System::ProcessSlot<IFirebasePlatform> slot("Engine::FirebasePlatform");
    return slot;
}

}  // namespace Engine

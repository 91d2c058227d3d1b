/*
 * Gives access to the three analytics SDKs, each kept in its own process slot. Instance goes
 * through one shared check that turns an empty slot into an exception, while Install swaps the
 * slot's content and works on an empty slot too. An Install must therefore come before the first
 * Instance call.
 */
#include "platform_if/analytics/Amplitude.h"
#include "platform_if/analytics/Braze.h"
#include "platform_if/analytics/FirebaseAnalytics.h"
#include "platform_if/runtime/Exceptions.h"

#include <string_view>

namespace Engine {
namespace {

// `name` is used only in the error text and need not match the slot's own name: an empty Firebase
// slot gives "No Firebase Analytics SDK is installed."
template <class T>
std::shared_ptr<T> Require(System::ProcessSlot<T>& slot, std::string_view name) {
    // The slot is read once into a local, so the pointer checked is the pointer returned even if
    // another Install happens in between.
    auto sdk = slot.Current();
    if (!sdk) {
        throw System::InvalidOperationException("No " + std::string(name) + " SDK is installed.");
    }
    return sdk;
}

}  // namespace

std::shared_ptr<IAmplitudeSdk> Amplitude::Instance() {
    return Require(Slot(), "Amplitude");
}

std::shared_ptr<IAmplitudeSdk> Amplitude::Install(std::shared_ptr<IAmplitudeSdk> sdk) {
    return Slot().Install(std::move(sdk));
}

System::ProcessSlot<IAmplitudeSdk>& Amplitude::Slot() {
    static System::ProcessSlot<IAmplitudeSdk> slot("Engine::Amplitude");
    return slot;
}

std::shared_ptr<IBrazeSdk> Braze::Instance() {
    return Require(Slot(), "Braze");
}

std::shared_ptr<IBrazeSdk> Braze::Install(std::shared_ptr<IBrazeSdk> sdk) {
    return Slot().Install(std::move(sdk));
}

System::ProcessSlot<IBrazeSdk>& Braze::Slot() {
    static System::ProcessSlot<IBrazeSdk> slot("Engine::Braze");
    return slot;
}

std::shared_ptr<IFirebaseAnalyticsSdk> FirebaseAnalytics::Instance() {
    return Require(Slot(), "Firebase Analytics");
}

std::shared_ptr<IFirebaseAnalyticsSdk> FirebaseAnalytics::Install(
    std::shared_ptr<IFirebaseAnalyticsSdk> sdk) {
    return Slot().Install(std::move(sdk));
}

System::ProcessSlot<IFirebaseAnalyticsSdk>& FirebaseAnalytics::Slot() {
    static System::ProcessSlot<IFirebaseAnalyticsSdk> slot("Engine::FirebaseAnalytics");
    return slot;
}

}  // namespace Engine

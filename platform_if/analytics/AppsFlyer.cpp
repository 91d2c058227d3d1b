/*
 * Forwards static calls to whichever SDK is in the process slot at that moment. The slot is looked
 * up anew for each call, so a replacement takes effect from the next one, and whatever the SDK
 * throws passes through to the caller.
 */
#include "platform_if/analytics/AppsFlyer.h"

#include "platform_if/runtime/Exceptions.h"

namespace Engine {
namespace {

std::shared_ptr<IAppsFlyerSdk> Require() {
    auto sdk = AppsFlyer::Slot().Current();
    if (!sdk) throw System::InvalidOperationException("No AppsFlyer SDK is installed.");
    return sdk;
}

}  // namespace

void AppsFlyer::SetKey(const std::string& devKey) {
    // The pointer Require returns lives until the call ends, so the SDK stays alive even if it is
    // replaced meanwhile.
    Require()->SetKey(devKey);
}

void AppsFlyer::SetDebugLogging(bool on) {
    Require()->SetDebugLogging(on);
}

void AppsFlyer::SetAppId(const std::string& appId) {
    Require()->SetAppId(appId);
}

void AppsFlyer::Start(const std::string& devKey, const std::string& callbackObject) {
    Require()->Start(devKey, callbackObject);
}

void AppsFlyer::LogRichEvent(const std::string& eventName, const AppsFlyerEventValues& values) {
    Require()->LogRichEvent(eventName, values);
}

void AppsFlyer::SetCustomerUserId(const std::string& userId) {
    Require()->SetCustomerUserId(userId);
}

std::shared_ptr<IAppsFlyerSdk> AppsFlyer::Install(std::shared_ptr<IAppsFlyerSdk> sdk) {
    // Only the slot changes: a key or app id set on the previous SDK is not passed on to the new
    // one.
    return Slot().Install(std::move(sdk));
}

System::ProcessSlot<IAppsFlyerSdk>& AppsFlyer::Slot() {
    static System::ProcessSlot<IAppsFlyerSdk> slot("Engine::AppsFlyer");
    return slot;
}

}  // namespace Engine

/*
 * Builds the default table of native advertising functions, whose entries throw when called, and
 * keeps the process's table in one slot. Missing fills the nine entries through Absent, Table
 * creates the slot with that result on its first call, and Current reads whatever the slot holds
 * then.
 */
#include "platform/ads/ios/iOSNativeFunctions.h"

#include "platform_if/bridge/NativeBridgeException.h"

namespace Norvale::XAds::Scripts::iOSNative {
namespace {

// An entry that fails as a call of an absent native function does.
template <class R>
auto Absent(const char* function) {
    // The generic parameters let one lambda fit every signature. Only the pointer is kept, so the
    // name must outlive the table, as the string literals below do.
    return [function](auto&&...) -> R {
        throw Engine::NativeBridgeException::NoSuchMethod("__Internal", function);
    };
}

}  // namespace

Functions Missing() {
    Functions functions;
    functions.AdsInitialize = Absent<bool>("AdsInitialize");
    functions.AdsBannerInit = Absent<bool>("AdsBannerInit");
    functions.AdsInterstitialInit = Absent<bool>("AdsInterstitialInit");
    functions.AdsRewardedVideoInit = Absent<bool>("AdsRewardedVideoInit");
    functions.AdsLoad = Absent<void>("AdsLoad");
    functions.AdsShow = Absent<void>("AdsShow");
    functions.AdsHide = Absent<void>("AdsHide");
    functions.AdsIsAvailable = Absent<bool>("AdsIsAvailable");
    functions.AdsSpaceOnEvent = Absent<void>("AdsSpaceOnEvent");
    return functions;
}

System::ProcessSlot<Functions>& Table() {
    static System::ProcessSlot<Functions> slot("Norvale::XAds::Scripts::iOSNative::Table",
                                               std::make_shared<Functions>(Missing()));
    return slot;
}

std::shared_ptr<const Functions> Current() {
    return Table().Current();
}

}  // namespace Norvale::XAds::Scripts::iOSNative

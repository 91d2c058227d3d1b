#pragma once
// The functions of the maker's iOS advertising library, which an iOS application links in, and
// the program callbacks they take. Where the library is absent (every build but iOS) each entry
// fails with the missing-method error, Engine::NativeBridgeException. The process's table is a
// slot; an iOS start-up installs the linked functions, tests install scripted ones.

#include "platform_if/runtime/ProcessSlot.h"

#include <functional>
#include <memory>
#include <string>

namespace Norvale::XAds::Scripts::iOSNative {

// Program callbacks, called by the native side on threads of its own.
using Tracker = void (*)(const char* name, const char* const* keys, const char* const* values,
                         int amount);
using TextSupplier = std::string (*)();
using EventNotifier = void (*)(const char* message);

struct Functions {
    std::function<bool(
        bool isDebug, const std::string& gameId, const std::string& appMonetId,
        const std::string& apsKey, const std::string& apsBannerSlotId,
        const std::string& apsInterstitialSlotId, const std::string& apsInterstitialVideoSlotId,
        const std::string& apsRewardedVideoSlotId, const std::string& raBannerPid,
        const std::string& raInterstitialPid, const std::string& raInterstitialVideoPid,
        const std::string& raRewardedVideoPid, Tracker tracker, TextSupplier userIdSupplier,
        TextSupplier hostSupplier, TextSupplier tagsSupplier)>
        AdsInitialize;
    std::function<bool(const std::string& name, const std::string& server, const std::string& id,
                       const std::string& position)>
        AdsBannerInit;
    std::function<bool(const std::string& name, const std::string& server, const std::string& id)>
        AdsInterstitialInit;
    std::function<bool(const std::string& name, const std::string& server, const std::string& id)>
        AdsRewardedVideoInit;
    std::function<void(const std::string& name, TextSupplier propertiesSupplier)> AdsLoad;
    std::function<void(const std::string& name, TextSupplier propertiesSupplier)> AdsShow;
    std::function<void(const std::string& name)> AdsHide;
    std::function<bool(const std::string& name)> AdsIsAvailable;
    std::function<void(const std::string& name, EventNotifier callback)> AdsSpaceOnEvent;
};

// A table whose every entry throws the missing-method error.
Functions Missing();

System::ProcessSlot<Functions>& Table();
// The installed table (the missing one until something is installed).
std::shared_ptr<const Functions> Current();

}  // namespace Norvale::XAds::Scripts::iOSNative

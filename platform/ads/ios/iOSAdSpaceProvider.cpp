/*
 * Connects the advertising configuration to the native iOS library. Initialize stores the tracker
 * and suppliers in a process-wide slot and hands the library four static callbacks that read this
 * slot when called. Provide then builds the space object that fits a configured type. The
 * callbacks do their work inside Guarded, which logs a standard exception and gives a default
 * result instead.
 */
#include "platform/ads/ios/iOSAdSpaceProvider.h"

#include "platform/ads/config/AdsConfig.h"
#include "platform/ads/ios/iOSAdSpaces.h"
#include "platform/ads/ios/iOSNativeFunctions.h"
#include "platform_if/log/ConsoleLog.h"

#include <exception>

namespace Norvale::XAds::Scripts {
namespace {

// Native callbacks must not let a failure unwind into the native caller.
template <class R, class F>
R Guarded(const char* callback, F work) {
    try {
        return work();
    } catch (const std::exception& error) {
        Engine::ConsoleLog::Error(std::string("The advertising callback ") + callback +
                                  " failed: " + error.what());
    }
    // Reached only after a logged failure: the text suppliers then answer with an empty string,
    // and Track, whose R is void, with nothing.
    return R();
}

}  // namespace

System::ProcessSlot<iOSAdSpaceProvider::Callbacks>& iOSAdSpaceProvider::Slots() {
    static System::ProcessSlot<Callbacks> slot("Norvale::XAds::Scripts::iOSAdSpaceProvider");
    return slot;
}

void iOSAdSpaceProvider::Initialize(const AdsConfig& adsConfig) {
    // The slot is filled before the library is initialised, so a callback made during
    // AdsInitialize already answers from this configuration.
    Slots().Install(std::make_shared<Callbacks>(
        Callbacks{adsConfig.GetTracker(), adsConfig.GetUserIdSupplier(),
                  adsConfig.GetHostSupplier(), adsConfig.GetTagsSupplier()}));
    // The eleven identifiers go by position as texts, so a swapped pair would still compile; keep
    // them in the order of the native function.
    iOSNative::Current()->AdsInitialize(
        adsConfig.IsDebug(), adsConfig.GetGameId(), adsConfig.GetAppMonetId(),
        adsConfig.GetApsKey(), adsConfig.GetApsBannerSlotId(), adsConfig.GetApsInterstitialSlotId(),
        adsConfig.GetApsInterstitialVideoSlotId(), adsConfig.GetApsRewardedVideoSlotId(),
        adsConfig.GetRaBannerPid(), adsConfig.GetRaInterstitialPid(),
        adsConfig.GetRaInterstitialVideoPid(), adsConfig.GetRaRewardVideoPid(), &Track,
        &SupplyUserId, &SupplyHost, &SupplyTags);
}

std::shared_ptr<AdSpace> iOSAdSpaceProvider::Provide(const AdSpaceConfig& spaceConfig) {
    switch (spaceConfig.GetType()) {
        case AdSpaceType::BANNER:
            return std::make_shared<iOSEmbeddedSpace>(spaceConfig);
        // Both full-screen types share one class, which picks the native init function from the
        // configured type itself.
        case AdSpaceType::INTERSTITIAL:
        case AdSpaceType::REWARDED_VIDEO:
            return std::make_shared<iOSFullScreenSpace>(spaceConfig);
    }
    // Every member of AdSpaceType has a case above, so only a number outside the enumeration gets
    // here.
    return nullptr;
}

void iOSAdSpaceProvider::Track(const char* name, const char* const* keys, const char* const* values,
                               int amount) {
    Guarded<void>("Track", [&] {
        const auto slots = Slots().Current();
        // Without a filled slot or a configured tracker the event is dropped silently, before its
        // arguments are looked at.
        if (!slots || !slots->tracker) return;
        const std::string event = name ? name : "";
        // Null arrays are an error only when entries are promised; with an amount of 0 the event
        // is still tracked, with an empty map.
        if (amount > 0 && (!keys || !values)) {
            Engine::ConsoleLog::Error("The advertising event \"" + event +
                                      "\" came without its properties; it is not tracked.");
            return;
        }
        AdProperties properties;
        // A negative amount such as -3 runs no step, so the event is tracked with an empty map.
        for (int i = 0; i < amount; ++i) {
            // One null entry drops the whole event, since the tracker is called only after the
            // loop. The check must precede the Add below, as a std::string cannot be built from a
            // null pointer.
            if (!keys[i] || !values[i]) {
                Engine::ConsoleLog::Error("The advertising event \"" + event +
                                          "\" came with a null property; it is not tracked.");
                return;
            }
            properties.Add(keys[i], std::string(values[i]));
        }
        // The tracker may change this map in place; the changes end with the local map and do not
        // reach the native arrays.
        slots->tracker->Track(event, properties);
    });
}

std::string iOSAdSpaceProvider::SupplyUserId() {
    return Guarded<std::string>("SupplyUserId", [] {
        const auto slots = Slots().Current();
        return slots && slots->userIdSupplier ? slots->userIdSupplier->Execute() : std::string();
    });
}

std::string iOSAdSpaceProvider::SupplyHost() {
    return Guarded<std::string>("SupplyHost", [] {
        const auto slots = Slots().Current();
        return slots && slots->hostSupplier ? slots->hostSupplier->Execute() : std::string();
    });
}

std::string iOSAdSpaceProvider::SupplyTags() {
    return Guarded<std::string>("SupplyTags", [] {
        const auto slots = Slots().Current();
        std::string joined;
        if (!slots || !slots->tagsSupplier) return joined;
        // The set iterates in sorted order, so "vip" and "racer" give "racer|vip". A flag is used
        // rather than a test for empty text, so that an empty first tag still gets its separator:
        // "" and "vip" give "|vip".
        bool first = true;
        for (const auto& tag : slots->tagsSupplier->Execute()) {
            if (!first) joined += '|';
            joined += tag;
            first = false;
        }
        return joined;
    });
}

}  // namespace Norvale::XAds::Scripts

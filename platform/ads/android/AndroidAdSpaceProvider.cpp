/*
 * Connects the advertising configuration to the adapter's static methods. Initialize wraps the
 * tracker and the three suppliers in native proxies and passes them on with the settings in one
 * call. Provide then turns each space configuration into a space object, whose constructor makes
 * its own call to the adapter.
 */
#include "platform/ads/android/AndroidAdSpaceProvider.h"

#include "platform/ads/android/AndroidAdSpaces.h"
#include "platform/ads/android/AndroidAdapter.h"
#include "platform/ads/android/AndroidCallbacks.h"
#include "platform/ads/config/AdsConfig.h"
#include "platform_if/bridge/NativePlayer.h"

namespace Norvale::XAds::Scripts {

void AndroidAdSpaceProvider::Initialize(const AdsConfig& adsConfig) {
    auto tracking = std::make_shared<AndroidTrackingService>(adsConfig.GetTracker());
    auto userId = std::make_shared<AndroidUserIdSupplier>(adsConfig.GetUserIdSupplier());
    auto host = std::make_shared<AndroidHostSupplier>(adsConfig.GetHostSupplier());
    auto tags = std::make_shared<AndroidTagsSupplier>(adsConfig.GetTagsSupplier());
    // The arguments go by position: the player's activity, twelve settings, then the four proxies,
    // seventeen in all. Swapping two identifiers would still compile, as many neighbours are
    // fetched and passed alike.
    Engine::NativeClass(std::string(AndroidAdapter::ClassName))
        .CallStatic("initialize", Engine::NativePlayer::CurrentActivity(), adsConfig.GetGameId(),
                    adsConfig.IsDebug(), adsConfig.GetApsKey(), adsConfig.GetApsBannerSlotId(),
                    adsConfig.GetApsInterstitialSlotId(), adsConfig.GetApsInterstitialVideoSlotId(),
                    adsConfig.GetApsRewardedVideoSlotId(), adsConfig.GetAppMonetId(),
                    adsConfig.GetRaBannerPid(), adsConfig.GetRaInterstitialPid(),
                    adsConfig.GetRaInterstitialVideoPid(), adsConfig.GetRaRewardVideoPid(),
                    std::move(tracking), std::move(userId), std::move(host), std::move(tags));
}

std::shared_ptr<AdSpace> AndroidAdSpaceProvider::Provide(const AdSpaceConfig& spaceConfig) {
    switch (spaceConfig.GetType()) {
        case AdSpaceType::BANNER:
            return std::make_shared<AndroidEmbeddedSpace>(spaceConfig);
        case AdSpaceType::INTERSTITIAL:
        case AdSpaceType::REWARDED_VIDEO:
            return std::make_shared<AndroidFullScreenSpace>(spaceConfig);
    }
    // Reached only by a type value outside the three cases; the caller then gets a null space.
    return nullptr;
}

}  // namespace Norvale::XAds::Scripts

/*
 * Maps an ad space configuration to a simulated space, handing it the tracker taken from the
 * configuration at Initialize, which therefore has to run before Provide.
 */
#include "platform/ads/simulated/VantaAdSpaceProvider.h"

#include "platform/ads/config/AdsConfig.h"
#include "platform/ads/simulated/VantaEmbeddedSpace.h"
#include "platform/ads/simulated/VantaFullScreenSpace.h"

namespace Norvale::XAds::Scripts {

void VantaAdSpaceProvider::Initialize(const AdsConfig& adsConfig) {
    adTracker_ = adsConfig.GetTracker();
}

std::shared_ptr<AdSpace> VantaAdSpaceProvider::Provide(const AdSpaceConfig& spaceConfig) {
    switch (spaceConfig.GetType()) {
        case AdSpaceType::BANNER:
            return std::make_shared<VantaEmbeddedSpace>(spaceConfig, adTracker_);
        case AdSpaceType::INTERSTITIAL:
        case AdSpaceType::REWARDED_VIDEO:
            return std::make_shared<VantaFullScreenSpace>(spaceConfig, adTracker_);
    }
    // Reached only by a type outside the cases above, so callers get null for it.
    return nullptr;
}

}  // namespace Norvale::XAds::Scripts

/*
 * Supplies the defaults for this host: a new simulated provider on each Build call, and the editor
 * as the platform.
 */
#include "platform/ads/service/AdSpaceProviderFactory.h"

#include "platform/ads/simulated/VantaAdSpaceProvider.h"

namespace Norvale::XAds::Scripts {

std::shared_ptr<AdSpaceProvider> AdSpaceProviderFactory::Build() {
    return std::make_shared<VantaAdSpaceProvider>();
}

Infrastructure::PlatformType AdSpaceProviderFactory::GetCurrentPlatform() {
    return Infrastructure::PlatformType::EDITOR;
}

}  // namespace Norvale::XAds::Scripts

#pragma once
// The provider of the platform the program runs on. This host has no advertising adapter, so it
// gets the simulated spaces and reports itself as the editor; the Android and iOS providers are
// built by their platforms' start-up.

#include "platform/ads/domain/AdSpaceEnums.h"
#include "platform/ads/domain/AdSpaceProvider.h"

#include <memory>

namespace Norvale::XAds::Scripts {

class AdSpaceProviderFactory {
  public:
    AdSpaceProviderFactory() = delete;

    static std::shared_ptr<AdSpaceProvider> Build();
    static Infrastructure::PlatformType GetCurrentPlatform();
};

}  // namespace Norvale::XAds::Scripts

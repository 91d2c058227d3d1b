#pragma once

#include "platform/ads/domain/AdSpace.h"

#include <memory>

namespace Norvale::XAds::Scripts {

class AdsConfig;
class AdSpaceConfig;

// Builds the platform's spaces: Initialize once, before the first Provide. Provide gives null
// for a type the provider does not build.
class AdSpaceProvider {
  public:
    virtual ~AdSpaceProvider() = default;
    virtual void Initialize(const AdsConfig& adsConfig) = 0;
    virtual std::shared_ptr<AdSpace> Provide(const AdSpaceConfig& spaceConfig) = 0;
};

}  // namespace Norvale::XAds::Scripts

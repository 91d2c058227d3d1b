#pragma once
// The Android adapter's provider: initialises the adapter and asks it for one space object per
// configured space. Main thread only.

#include "platform/ads/domain/AdSpaceProvider.h"

namespace Norvale::XAds::Scripts {

class AndroidAdSpaceProvider final : public AdSpaceProvider {
  public:
    void Initialize(const AdsConfig& adsConfig) override;
    std::shared_ptr<AdSpace> Provide(const AdSpaceConfig& spaceConfig) override;
};

}  // namespace Norvale::XAds::Scripts

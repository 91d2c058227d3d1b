#pragma once
// Spaces that need no advertising adapter: they pretend to load for a second and show the
// library's own placeholder views (VantaAdTemplates), raising the events real spaces raise and
// tracking each of them.

#include "platform/ads/domain/AdSpaceProvider.h"

#include <memory>

namespace Norvale::XAds::Scripts {

class VantaAdSpaceProvider final : public AdSpaceProvider {
  public:
    void Initialize(const AdsConfig& adsConfig) override;
    std::shared_ptr<AdSpace> Provide(const AdSpaceConfig& spaceConfig) override;

  private:
    std::shared_ptr<AdTracker> adTracker_;
};

}  // namespace Norvale::XAds::Scripts

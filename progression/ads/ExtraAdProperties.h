#pragma once
// Tracking properties naming where in the game an ad was asked for. No request passes one yet;
// it is here for the placements analytics will want to tell apart.

#include "platform/ads/domain/AdSuppliers.h"

#include <memory>
#include <string>

namespace Norvale::Features::Ads {

class ExtraAdProperties final : public XAds::Scripts::AdTrackingPropertiesSupplier {
  public:
    static std::shared_ptr<ExtraAdProperties> Create(std::string placement);

    explicit ExtraAdProperties(std::string placement);

    // {"placement": placement}.
    XAds::Scripts::AdProperties Execute() override;

  private:
    std::string placement_;
};

}  // namespace Norvale::Features::Ads

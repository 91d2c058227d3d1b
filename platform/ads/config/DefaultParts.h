#pragma once
// The parts a new AdsConfig holds until the game sets its own.

#include "platform/ads/domain/AdSuppliers.h"

namespace Norvale::XAds::Scripts {

class EmptyTracker final : public AdTracker {
  public:
    void Track(const std::string&, AdProperties&) override {}
};

class DefaultAdSpaceEnabler final : public AdSpaceEnabler {
  public:
    bool IsEnabled(AdSpaceType) override { return true; }
};

class EmptyTagsSupplier final : public AdTagsSupplier {
  public:
    std::set<std::string> Execute() override { return {}; }
};

}  // namespace Norvale::XAds::Scripts

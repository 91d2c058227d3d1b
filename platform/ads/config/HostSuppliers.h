#pragma once
// The advertising platform API's address, by environment. The hosts are host settings
// ("adsProductionHost", "adsStagingHost", "adsProxyHost"), read when a supplier is made.

#include "platform/ads/domain/AdSuppliers.h"

#include <string>

namespace Norvale::XAds::Scripts {

struct AdHostSettings {
    // The installed host configuration's values.
    static AdHostSettings Configured();

    std::string ProductionHost;
    std::string StagingHost;
    std::string ProxyHost;
};

class ProductionHostSupplier final : public AdHostSupplier {
  public:
    explicit ProductionHostSupplier(AdHostSettings settings = AdHostSettings::Configured())
        : address_("https://" + settings.ProductionHost) {}
    std::string Execute() override { return address_; }

  private:
    std::string address_;
};

class StagingHostSupplier final : public AdHostSupplier {
  public:
    explicit StagingHostSupplier(AdHostSettings settings = AdHostSettings::Configured())
        : address_("https://" + settings.StagingHost) {}
    std::string Execute() override { return address_; }

  private:
    std::string address_;
};

// The proxy's route of one name: "https://" + proxy host + "/api/" + name.
class ProxyHostSupplier final : public AdHostSupplier {
  public:
    explicit ProxyHostSupplier(const std::string& name,
                               AdHostSettings settings = AdHostSettings::Configured())
        : address_("https://" + settings.ProxyHost + "/api/" + name) {}
    std::string Execute() override { return address_; }

  private:
    std::string address_;
};

}  // namespace Norvale::XAds::Scripts

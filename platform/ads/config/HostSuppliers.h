#pragma once
// The advertising platform API's address, by environment. The hosts are host settings; until
// the client's host configuration carries them, the defaults below stand.

#include "platform/ads/domain/AdSuppliers.h"

#include <string>

namespace Norvale::XAds::Scripts {

struct AdHostSettings {
    std::string ProductionHost = "api.norvale.com";
    std::string StagingHost = "api-staging.norvale.com";
    std::string ProxyHost = "proxy.norvale.com";
};

class ProductionHostSupplier final : public AdHostSupplier {
  public:
    explicit ProductionHostSupplier(AdHostSettings settings = {})
        : address_("https://" + settings.ProductionHost) {}
    std::string Execute() override { return address_; }

  private:
    std::string address_;
};

class StagingHostSupplier final : public AdHostSupplier {
  public:
    explicit StagingHostSupplier(AdHostSettings settings = {})
        : address_("https://" + settings.StagingHost) {}
    std::string Execute() override { return address_; }

  private:
    std::string address_;
};

// The proxy's route of one name: "https://" + proxy host + "/api/" + name.
class ProxyHostSupplier final : public AdHostSupplier {
  public:
    explicit ProxyHostSupplier(const std::string& name, AdHostSettings settings = {})
        : address_("https://" + settings.ProxyHost + "/api/" + name) {}
    std::string Execute() override { return address_; }

  private:
    std::string address_;
};

}  // namespace Norvale::XAds::Scripts

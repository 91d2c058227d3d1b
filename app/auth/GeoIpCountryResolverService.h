#pragma once
// The country from the platform's geo-IP lookup at the configured geo-IP base address; the
// lookup keeps its answer for the rest of the run. A failed lookup, and an answer without a
// country code, fail the stream.

#include "app/auth/CountryResolverService.h"
#include "platform_if/runtime/Exceptions.h"
#include "toolkit/web/geoip/GetGeoIp.h"

namespace Norvale::Application {

class CountryNotResolvedException : public System::Exception {
  public:
    CountryNotResolvedException() : System::Exception("The geo-IP lookup gave no country code.") {}
};

class GeoIpCountryResolverService final : public CountryResolverService {
  public:
    GeoIpCountryResolverService();

    Reactive::Observable<std::string> GetCountry() override;

  private:
    Commons::Infrastucture::GeoIpLocation::GetGeoIp lookup_;
};

}  // namespace Norvale::Application

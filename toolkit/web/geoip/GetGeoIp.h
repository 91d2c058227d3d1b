#pragma once
// Asks the platform API where the device's public address is, once: after the first success
// every Execute yields the kept answer without a request.
//
//   GetGeoIp lookup;   // the production platform address
//   lookup.Execute().Subscribe([](const GeoIpInformation& where) { where.CountryCode; });

#include "core/maybe/Maybe.h"
#include "platform_if/rx/Rx.h"
#include "toolkit/web/geoip/GeoIpInformation.h"

#include <memory>
#include <string>

namespace Commons::Infrastucture::GeoIpLocation {

class GetGeoIp {
  public:
    // The platform API's production base address, as the game gives its platform services.
    static constexpr const char* DefaultPlatformUrl = "https://platform.norvale.com";

    GetGeoIp();
    explicit GetGeoIp(std::string url);

    // With a kept answer: a stream of it, at once. Otherwise a cold stream: each subscription GETs
    // the base address followed by "/geoip/json/" through the facility's web-request source and
    // keeps its answer. A failed exchange, an error status or an answer that is not a JSON object
    // fails the stream; nothing is retried or kept then.
    Reactive::Observable<GeoIpInformation> Execute() const;

  private:
    std::string url_;
    // Shared with the streams, which may deliver after this object is gone.
    std::shared_ptr<Functional::Maybe::Maybe<GeoIpInformation>> cachedGeoIpInformation_;
};

}  // namespace Commons::Infrastucture::GeoIpLocation

/*
 * Fetches the geo-IP answer, parses it and keeps it in a cell shared with the streams. Execute
 * checks that cell when it is called, not on subscription, so a stream obtained before the first
 * success sends a request each time it is subscribed to.
 */
#include "toolkit/web/geoip/GetGeoIp.h"

#include "platform_if/http/ObservableWww.h"
#include "toolkit/web/geoip/FreeGeoIpDTO.h"

namespace Commons::Infrastucture::GeoIpLocation {

GetGeoIp::GetGeoIp() : GetGeoIp(DefaultPlatformUrl) {}

// Copies of this object share the same cell, so a success through one serves the others.
GetGeoIp::GetGeoIp(std::string url)
    : url_(std::move(url)),
      cachedGeoIpInformation_(std::make_shared<Functional::Maybe::Maybe<GeoIpInformation>>()) {}

Reactive::Observable<GeoIpInformation> GetGeoIp::Execute() const {
    if (cachedGeoIpInformation_->HasValue())
        return Reactive::Return(cachedGeoIpInformation_->Value());
    return Reactive::ObservableWww::Get(url_ + "/geoip/json/")
        .Select([cache = cachedGeoIpInformation_](const std::string& text) {
            // A parse error leaves here before the cell is written.
            const auto dto = FreeGeoIpDTO::FromJson(text);
            GeoIpInformation information{dto.ip,          dto.country_code, dto.country_name,
                                         dto.region_code, dto.region_name,  dto.city,
                                         dto.zip_code,    dto.time_zone,    dto.latitude,
                                         dto.longitude,   dto.metro_code};
            *cache = Functional::Maybe::ToMaybe(information);
            return information;
        });
}

}  // namespace Commons::Infrastucture::GeoIpLocation

/*
 * Reduces the geo-IP answer to its country code. The base address is read once, in the
 * constructor, so a changed setting needs a new instance.
 */
#include "app/auth/GeoIpCountryResolverService.h"

#include "platform_if/config/HostConfiguration.h"

namespace Norvale::Application {

using Commons::Infrastucture::GeoIpLocation::GeoIpInformation;

GeoIpCountryResolverService::GeoIpCountryResolverService()
    : lookup_(Engine::HostSettings::Get(Engine::HostSettings::GeoIpBase)) {}

Reactive::Observable<std::string> GeoIpCountryResolverService::GetCountry() {
    return lookup_.Execute().Select([](const GeoIpInformation& where) {
        // Throwing inside Select ends the stream with this error.
        return where.CountryCode.OrElseThrow([] { return CountryNotResolvedException(); });
    });
}

}  // namespace Norvale::Application

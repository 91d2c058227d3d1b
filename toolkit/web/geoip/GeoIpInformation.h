#pragma once

#include "core/maybe/Maybe.h"

#include <string>

namespace Commons::Infrastucture::GeoIpLocation {

// Where the device's public address is located. A member the service left out is Nothing.
struct GeoIpInformation {
    Functional::Maybe::Maybe<std::string> Ip;
    Functional::Maybe::Maybe<std::string> CountryCode;
    Functional::Maybe::Maybe<std::string> CountryName;
    Functional::Maybe::Maybe<std::string> RegionCode;
    Functional::Maybe::Maybe<std::string> RegionName;
    Functional::Maybe::Maybe<std::string> City;
    Functional::Maybe::Maybe<std::string> ZipCode;
    Functional::Maybe::Maybe<std::string> TimeZone;
    Functional::Maybe::Maybe<std::string> Latitude;
    Functional::Maybe::Maybe<std::string> Longitude;
    Functional::Maybe::Maybe<std::string> MetroCode;
};

}  // namespace Commons::Infrastucture::GeoIpLocation

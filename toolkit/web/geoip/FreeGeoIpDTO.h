#pragma once

#include "core/maybe/Maybe.h"

#include <string>

namespace Commons::Infrastucture::GeoIpLocation {

// The geo-IP answer, filled by member name. A member that is absent or null stays Nothing; a
// number or a boolean is kept as its JSON text ("40.4165"), since the service gives coordinates
// and the metro code as numbers.
struct FreeGeoIpDTO {
    Functional::Maybe::Maybe<std::string> ip;
    Functional::Maybe::Maybe<std::string> country_code;
    Functional::Maybe::Maybe<std::string> country_name;
    Functional::Maybe::Maybe<std::string> region_code;
    Functional::Maybe::Maybe<std::string> region_name;
    Functional::Maybe::Maybe<std::string> city;
    Functional::Maybe::Maybe<std::string> zip_code;
    Functional::Maybe::Maybe<std::string> time_zone;
    Functional::Maybe::Maybe<std::string> latitude;
    Functional::Maybe::Maybe<std::string> longitude;
    Functional::Maybe::Maybe<std::string> metro_code;

    // Throws System::FormatException when the text is not a JSON object.
    static FreeGeoIpDTO FromJson(const std::string& text);
};

}  // namespace Commons::Infrastucture::GeoIpLocation

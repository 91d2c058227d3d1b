/*
 * Turns the text of a geo-IP answer into a FreeGeoIpDTO in two stages: FromJson makes sure the
 * text is a JSON object, then Member looks up each field by name. An unusable answer throws, while
 * a missing or oddly typed member only leaves its field Nothing.
 */
#include "toolkit/web/geoip/FreeGeoIpDTO.h"

#include "platform_if/runtime/Exceptions.h"

#include <nlohmann/json.hpp>

namespace Commons::Infrastucture::GeoIpLocation {
namespace {

using Functional::Maybe::Maybe;

Maybe<std::string> Member(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) return Functional::Maybe::Nothing;
    if (found->is_string()) return Functional::Maybe::ToMaybe(found->get<std::string>());
    if (found->is_number() || found->is_boolean()) return Functional::Maybe::ToMaybe(found->dump());
    return Functional::Maybe::Nothing;
}

}  // namespace

FreeGeoIpDTO FreeGeoIpDTO::FromJson(const std::string& text) {
    nlohmann::json object;
    try {
        object = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw System::FormatException(std::string("The geo-IP answer is not JSON: ") +
                                      error.what());
    }
    // Valid JSON such as [] or 5 parses without an error and is stopped here.
    if (!object.is_object())
        throw System::FormatException("The geo-IP answer is not a JSON object.");
    // The values are matched to fields by position, and all fields share one type, so a swapped
    // pair would still compile.
    return {Member(object, "ip"),           Member(object, "country_code"),
            Member(object, "country_name"), Member(object, "region_code"),
            Member(object, "region_name"),  Member(object, "city"),
            Member(object, "zip_code"),     Member(object, "time_zone"),
            Member(object, "latitude"),     Member(object, "longitude"),
            Member(object, "metro_code")};
}

}  // namespace Commons::Infrastucture::GeoIpLocation

// The platform's geo-IP lookup: "/geoip/json/" locates the caller (on loopback, always the same
// test location). "/behavior/<mode>/geoip/json/" answers as a faulty service would:
// "no-country" leaves out "country_code", "error" answers 500, "not-json" an HTML page,
// "array" a JSON array, "drop" closes the connection.

#include "apps/test-backend/Routes.h"

#include <nlohmann/json.hpp>

namespace Norvale::TestBackend {
namespace {

using nlohmann::json;

json Location() {
    // freegeoip's shape: coordinates and the metro code are numbers, the rest texts.
    return {{"ip", "127.0.0.1"},       {"country_code", "ES"},
            {"country_name", "Spain"}, {"region_code", "MD"},
            {"region_name", "Madrid"}, {"city", "Madrid"},
            {"zip_code", "28001"},     {"time_zone", "Europe/Madrid"},
            {"latitude", 40.4165},     {"longitude", -3.7026},
            {"metro_code", 0}};
}

const RouteRegistration geoIp{
    "GET", "/geoip/json", [](const Request&) { return Response::Json(200, Location().dump()); }};

const RouteRegistration faultyGeoIp{
    "GET", "/behavior/:mode/geoip/json", [](const Request& request) {
        const auto& mode = request.pathParams.at("mode");
        if (mode == "no-country") {
            auto location = Location();
            location.erase("country_code");
            return Response::Json(200, location.dump());
        }
        if (mode == "not-json") return Response::Text(200, "<html>maintenance</html>");
        if (mode == "array") return Response::Json(200, "[]");
        if (mode == "drop") {
            Response response;
            response.drop = true;
            return response;
        }
        return Response::Json(500, R"({"error":"geo-IP service unavailable"})");
    }};

}  // namespace
}  // namespace Norvale::TestBackend

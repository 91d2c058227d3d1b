// The game back-end's configuration: GET "/kb/<world>/user/config" answers
// {"server_time_in_millis"} (the scripted time, else the real one) to a request with the game's
// "tag" and "X-Accept-Version" 2 (400 otherwise) and, when it carries a cookie, a current one
// (403 otherwise).

#include "apps/test-backend/accounts/Accounts.h"

#include <chrono>

namespace Norvale::TestBackend {
namespace {

const RouteRegistration userConfig{
    "GET", "/kb/:world/user/config", [](const Request& request) {
        auto& world = Accounts::WorldNamed(request.pathParams.at("world"));
        return Accounts::Serve(world, request, "/user/config", [&] {
            if (!request.HeaderValue("tag") || request.HeaderValue("X-Accept-Version") != "2") {
                return Response::Json(400, R"({"error":"missing game headers"})");
            }
            if (request.HeaderValue("Cookie") && world.ByCookie(request) == nullptr) {
                return Response::Json(403, R"({"error":"login cookie not accepted"})");
            }
            const std::int64_t now = world.serverTimeMillis.value_or(
                std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count());
            return Response::Json(200, nlohmann::json{{"server_time_in_millis", now},
                                                      {"features", nlohmann::json::array()}}
                                           .dump());
        });
    }};

}  // namespace
}  // namespace Norvale::TestBackend

// The product-line API's inventory: GET "/pl/<world>/api/users/<id>/inventory" answers
// {"right_answers": n} to a request carrying that account's current login cookie (403
// otherwise, a stale cookie included); the world's faults apply to the path
// "/users/<id>/inventory". A test sets what an account holds, or the exact body to answer, with
//   POST "/control/<world>/inventory/<id>" {"right_answers": n} or {"body": "<raw text>"}.
// An account nobody set holds 3 boosters.

#include "apps/test-backend/accounts/Accounts.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace Norvale::TestBackend {
namespace {

constexpr std::int64_t kDefaultBoosters = 3;

// The answer body of each account, by world and account id; set by the control route.
std::map<std::pair<std::string, std::string>, std::string>& Bodies() {
    static std::map<std::pair<std::string, std::string>, std::string> bodies;
    return bodies;
}

const RouteRegistration inventory{
    "GET", "/pl/:world/api/users/:id/inventory", [](const Request& request) {
        const auto& worldName = request.pathParams.at("world");
        auto& world = Accounts::WorldNamed(worldName);
        const auto& id = request.pathParams.at("id");
        return Accounts::Serve(world, request, "/users/" + id + "/inventory", [&] {
            const auto* account = world.ByCookie(request);
            if (account == nullptr || std::to_string(account->id) != id) {
                return Response::Json(403, R"({"error":"login cookie not accepted"})");
            }
            const auto found = Bodies().find({worldName, id});
            if (found != Bodies().end()) return Response::Json(200, found->second);
            return Response::Json(200, nlohmann::json{{"right_answers", kDefaultBoosters}}.dump());
        });
    }};

const RouteRegistration inventoryControl{
    "POST", "/control/:world/inventory/:id", [](const Request& request) {
        auto answer = Accounts::ScriptedAnswerBody(request, "right_answers");
        if (!answer) return Response::Json(400, R"({"error":"bad inventory"})");
        Bodies()[{request.pathParams.at("world"), request.pathParams.at("id")}] =
            std::move(*answer);
        return Response::Json(200, "{}");
    }};

}  // namespace
}  // namespace Norvale::TestBackend

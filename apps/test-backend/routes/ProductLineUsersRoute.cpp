// The product-line API's profile: PUT "/pl/<world>/api/users/<id>" with {"country"} or
// {"username", "user_device"} changes the account, for a request carrying that account's
// current login cookie only (403 otherwise, a stale cookie included).

#include "apps/test-backend/accounts/Accounts.h"

namespace Norvale::TestBackend {
namespace {

const RouteRegistration users{
    "PUT", "/pl/:world/api/users/:id", [](const Request& request) {
        auto& world = Accounts::WorldNamed(request.pathParams.at("world"));
        const auto& id = request.pathParams.at("id");
        return Accounts::Serve(world, request, "/users/" + id, [&] {
            auto* account = world.ByCookie(request);
            if (account == nullptr || std::to_string(account->id) != id) {
                return Response::Json(403, R"({"error":"login cookie not accepted"})");
            }
            const auto body = Accounts::JsonBody(request);
            if (!body || !body->is_object()) {
                return Response::Json(400, R"({"error":"bad profile body"})");
            }
            if (body->contains("country")) account->country = (*body)["country"].get<std::string>();
            if (body->contains("username")) account->username = (*body)["username"];
            return Accounts::AccountAnswer(*account, false);
        });
    }};

}  // namespace
}  // namespace Norvale::TestBackend

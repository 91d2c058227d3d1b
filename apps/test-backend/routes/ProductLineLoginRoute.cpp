// The product-line API's login: POST "/pl/<world>/api/login" with {"guest", "email",
// "user_device": {"device", "installation_id"}} gives the guest whose e-mail and installation id
// match a fresh login cookie (the old one goes stale); 401 when none matches.

#include "apps/test-backend/accounts/Accounts.h"

namespace Norvale::TestBackend {
namespace {

const RouteRegistration login{
    "POST", "/pl/:world/api/login", [](const Request& request) {
        auto& world = Accounts::WorldNamed(request.pathParams.at("world"));
        return Accounts::Serve(world, request, "/login", [&] {
            const auto body = Accounts::JsonBody(request);
            if (!body || !body->is_object() || !body->contains("user_device")) {
                return Response::Json(400, R"({"error":"bad login body"})");
            }
            const auto email = body->value("email", nlohmann::json());
            const auto installationId =
                (*body)["user_device"].value("installation_id", nlohmann::json());
            for (auto& [id, account] : world.accounts) {
                if (email == account.email && installationId == account.installationId) {
                    world.IssueCookie(account);
                    return Accounts::AccountAnswer(account, true);
                }
            }
            return Response::Json(401, R"({"error":"unknown guest"})");
        });
    }};

}  // namespace
}  // namespace Norvale::TestBackend

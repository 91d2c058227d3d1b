// The product-line API's guest registration: POST "/pl/<world>/api/pelluna/guest" with
// {"language", "user_device": {"device", "installation_id"}} makes a new account and answers
// its id, user name and e-mail, with its login cookie in "Set-Cookie".

#include "apps/test-backend/accounts/Accounts.h"

namespace Norvale::TestBackend {
namespace {

const RouteRegistration guest{
    "POST", "/pl/:world/api/pelluna/guest", [](const Request& request) {
        auto& world = Accounts::WorldNamed(request.pathParams.at("world"));
        return Accounts::Serve(world, request, "/pelluna/guest", [&] {
            const auto body = Accounts::JsonBody(request);
            if (!body || !body->is_object() || !body->contains("user_device") ||
                !(*body)["user_device"].value("installation_id", nlohmann::json()).is_string()) {
                return Response::Json(400, R"({"error":"bad guest body"})");
            }
            Accounts::Account account;
            account.id = world.nextId++;
            account.username = "guest" + std::to_string(account.id);
            account.email = account.username + "@guest.norvale.example";
            account.installationId = (*body)["user_device"]["installation_id"];
            world.IssueCookie(account);
            world.accounts[account.id] = account;
            return Accounts::AccountAnswer(account, true);
        });
    }};

}  // namespace
}  // namespace Norvale::TestBackend

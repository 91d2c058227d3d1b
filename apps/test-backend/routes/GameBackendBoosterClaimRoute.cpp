// The game back-end's boost of a finished game for a watched rewarded video:
//   POST "/kb/<world>/user/<id>/game/<gameId>/booster?payment_type=VIDEO_REWARD"  body {}
// answers {}. Another payment type or a body that is not a JSON object is refused (400), as are
// requests without the game headers (400) or that account's current login cookie (403); the
// world's faults apply to "/user/<id>/game/<gameId>/booster".

#include "apps/test-backend/accounts/Accounts.h"

#include <string>

namespace Norvale::TestBackend {
namespace {

const RouteRegistration claim{
    "POST", "/kb/:world/user/:id/game/:game/booster", [](const Request& request) {
        auto& world = Accounts::WorldNamed(request.pathParams.at("world"));
        const auto& id = request.pathParams.at("id");
        const auto& game = request.pathParams.at("game");
        return Accounts::Serve(world, request, "/user/" + id + "/game/" + game + "/booster", [&] {
            if (auto refusal = Accounts::RefuseGameRequest(world, request, id)) return *refusal;
            if (request.QueryValue("payment_type") != "VIDEO_REWARD") {
                return Response::Json(400, R"({"error":"unknown payment type"})");
            }
            const auto body = Accounts::JsonBody(request);
            if (!body || !body->is_object()) {
                return Response::Json(400, R"({"error":"bad claim"})");
            }
            return Response::Json(200, "{}");
        });
    }};

}  // namespace
}  // namespace Norvale::TestBackend

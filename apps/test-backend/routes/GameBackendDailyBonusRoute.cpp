// The game back-end's booster deposit of the daily bonus:
//   POST "/kb/<world>/user/<id>/cars/dailybonus"  {"amount": n, "currency": "RIGHT_ANSWERS"}
// answers {}. A body without a positive whole "amount" or with another currency is refused
// (400), as are requests without the game headers (400) or that account's current login cookie
// (403); the world's faults apply to "/user/<id>/cars/dailybonus".

#include "apps/test-backend/accounts/Accounts.h"

#include <string>

namespace Norvale::TestBackend {
namespace {

bool IsDeposit(const nlohmann::json& body) {
    return body.is_object() && body.contains("amount") && body["amount"].is_number_integer() &&
           body["amount"].get<long long>() > 0 && body.value("currency", "") == "RIGHT_ANSWERS";
}

const RouteRegistration dailyBonus{
    "POST", "/kb/:world/user/:id/cars/dailybonus", [](const Request& request) {
        auto& world = Accounts::WorldNamed(request.pathParams.at("world"));
        const auto& id = request.pathParams.at("id");
        return Accounts::Serve(world, request, "/user/" + id + "/cars/dailybonus", [&] {
            if (auto refusal = Accounts::RefuseGameRequest(world, request, id)) return *refusal;
            const auto body = Accounts::JsonBody(request);
            if (!body || !IsDeposit(*body)) {
                return Response::Json(400, R"({"error":"bad deposit"})");
            }
            return Response::Json(200, "{}");
        });
    }};

}  // namespace
}  // namespace Norvale::TestBackend

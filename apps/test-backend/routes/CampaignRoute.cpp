// The game back-end's A/B campaign: POST "/kb/<world>/user/<id>/cars/abtesting/postulate" with
// {"platform": "Android", "isNew": bool} answers the world's scripted campaign answer (at first
// {"tag":""}), set through "/script/campaign/<world>/answer" (scripted/ScriptedAnswers.h). It is
// journaled and open to faults as the world's other game back-end routes are
// (accounts/Accounts.h); a request without the game's "tag" and "X-Accept-Version" 2 answers 400,
// a stale cookie 403, and a body of another shape 400.

#include "apps/test-backend/accounts/Accounts.h"
#include "apps/test-backend/scripted/ScriptedAnswers.h"

namespace Norvale::TestBackend {
namespace {

constexpr const char* kNoCampaign = R"({"tag":""})";

bool IsPostulation(const std::optional<nlohmann::json>& body) {
    return body && body->is_object() && body->size() == 2 && body->contains("platform") &&
           (*body)["platform"].is_string() && body->contains("isNew") &&
           (*body)["isNew"].is_boolean();
}

const RouteRegistration campaign{
    "POST", "/kb/:world/user/:id/cars/abtesting/postulate", [](const Request& request) {
        const auto& worldName = request.pathParams.at("world");
        auto& world = Accounts::WorldNamed(worldName);
        const auto path = "/user/" + request.pathParams.at("id") + "/cars/abtesting/postulate";
        return Accounts::Serve(world, request, path, [&] {
            if (!request.HeaderValue("tag") || request.HeaderValue("X-Accept-Version") != "2") {
                return Response::Json(400, R"({"error":"missing game headers"})");
            }
            if (request.HeaderValue("Cookie") && world.ByCookie(request) == nullptr) {
                return Response::Json(403, R"({"error":"login cookie not accepted"})");
            }
            if (!IsPostulation(Accounts::JsonBody(request))) {
                return Response::Json(400, R"({"error":"expected platform and isNew"})");
            }
            const auto& answer = Scripted::ScriptFor("campaign", worldName, kNoCampaign).answer;
            if (answer.drop) {
                Response dropped;
                dropped.drop = true;
                return dropped;
            }
            return Response::Json(answer.status, answer.body);
        });
    }};

}  // namespace
}  // namespace Norvale::TestBackend

// The game back-end's booster info, per world, account and game:
//   GET "/kb/<world>/user/<id>/game/<gameId>/booster"  {"boostable_score": n} for a game a test set
//       a score for, else 204 with no body (nothing to boost)
// It needs the game headers (400) and that account's current login cookie (403); the world's
// faults apply to "/user/<id>/game/<gameId>/booster". A test sets a game's answer with
//   POST "/control/<world>/booster/<id>/<gameId>" {"boostable_score": n} or {"body": "<raw>"}.

#include "apps/test-backend/accounts/Accounts.h"

#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace Norvale::TestBackend {
namespace {

// The answer body of each game, by world, account id and game id.
std::map<std::tuple<std::string, std::string, std::string>, std::string>& Bodies() {
    static std::map<std::tuple<std::string, std::string, std::string>, std::string> bodies;
    return bodies;
}

const RouteRegistration info{
    "GET", "/kb/:world/user/:id/game/:game/booster", [](const Request& request) {
        const auto& worldName = request.pathParams.at("world");
        auto& world = Accounts::WorldNamed(worldName);
        const auto& id = request.pathParams.at("id");
        const auto& game = request.pathParams.at("game");
        return Accounts::Serve(world, request, "/user/" + id + "/game/" + game + "/booster", [&] {
            if (auto refusal = Accounts::RefuseGameRequest(world, request, id)) return *refusal;
            const auto found = Bodies().find({worldName, id, game});
            if (found == Bodies().end()) return Response{204, {}, ""};
            return Response::Json(200, found->second);
        });
    }};

const RouteRegistration control{
    "POST", "/control/:world/booster/:id/:game", [](const Request& request) {
        auto answer = Accounts::ScriptedAnswerBody(request, "boostable_score");
        if (!answer) return Response::Json(400, R"({"error":"bad booster"})");
        Bodies()[{request.pathParams.at("world"), request.pathParams.at("id"),
                  request.pathParams.at("game")}] = std::move(*answer);
        return Response::Json(200, "{}");
    }};

}  // namespace
}  // namespace Norvale::TestBackend

// The game back-end's seasonal ranking, per world and account:
//   GET  "/kb/<world>/user/<id>/ranking/status"   the season set for the account (below), else a
//        demo season in progress that ends in 3 days, with the account in 5th place of 10
//   POST "/kb/<world>/user/<id>/ranking/collect"  closes a season waiting to be collected (its
//        status becomes "PENDING_JOIN"); answered {} also when there is nothing to collect
// Both need the game headers (400) and that account's current login cookie (403). The world's
// faults apply to "/user/<id>/ranking/status" and "/user/<id>/ranking/collect", so a test makes
// the collect fail (a 500) or succeed while the following status fails (a fault with "times" 1 on
// the status). A test sets the season with
//   POST "/control/<world>/ranking/<id>" {"season": {...the status reply...}} or {"body": "<raw>"}.

#include "apps/test-backend/accounts/Accounts.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Norvale::TestBackend {
namespace {

struct Season {
    // Either a document or, when a test wants a malformed answer, raw text.
    nlohmann::json document;
    std::optional<std::string> raw;
};

std::map<std::pair<std::string, std::string>, Season>& Seasons() {
    static std::map<std::pair<std::string, std::string>, Season> seasons;
    return seasons;
}

nlohmann::json DemoSeason(std::int64_t userId) {
    const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    auto positions = nlohmann::json::array();
    for (int place = 1; place <= 10; ++place) {
        const bool player = place == 5;
        positions.push_back({{"position", place},
                             {"player",
                              {{"id", player ? userId : 500 + place},
                               {"facebook_id", ""},
                               {"name", player ? "You" : "Racer " + std::to_string(place)}}},
                             {"score", 1000 - place * 50},
                             {"tier", place <= 2   ? "GOLD"
                                      : place <= 5 ? "SILVER"
                                      : place <= 8 ? "BRONZE"
                                                   : "STONE"},
                             {"league_name", "Rookie"}});
    }
    auto tierRewards = nlohmann::json::array();
    const std::pair<const char*, int> boosters[] = {
        {"GOLD", 5}, {"SILVER", 3}, {"BRONZE", 1}, {"STONE", 0}};
    for (const auto& [tier, amount] : boosters) {
        tierRewards.push_back(
            {{"tier", tier}, {"rewards", {{{"type", "RIGHT_ANSWERS"}, {"amount", amount}}}}});
    }
    return {{"season_id", 1},
            {"status", "IN_PROGRESS"},
            {"server_time_in_millis", now},
            {"finish_date", now + 3LL * 24 * 3600 * 1000},
            {"tier_rewards", tierRewards},
            {"positions", positions}};
}

Season& SeasonOf(const std::string& world, const std::string& id) {
    auto [found, added] = Seasons().try_emplace({world, id});
    if (added) found->second.document = DemoSeason(std::stoll(id));
    return found->second;
}

const RouteRegistration status{
    "GET", "/kb/:world/user/:id/ranking/status", [](const Request& request) {
        const auto& worldName = request.pathParams.at("world");
        auto& world = Accounts::WorldNamed(worldName);
        const auto& id = request.pathParams.at("id");
        return Accounts::Serve(world, request, "/user/" + id + "/ranking/status", [&] {
            if (auto refusal = Accounts::RefuseGameRequest(world, request, id)) return *refusal;
            const auto& season = SeasonOf(worldName, id);
            return Response::Json(200, season.raw ? *season.raw : season.document.dump());
        });
    }};

const RouteRegistration collect{
    "POST", "/kb/:world/user/:id/ranking/collect", [](const Request& request) {
        const auto& worldName = request.pathParams.at("world");
        auto& world = Accounts::WorldNamed(worldName);
        const auto& id = request.pathParams.at("id");
        return Accounts::Serve(world, request, "/user/" + id + "/ranking/collect", [&] {
            if (auto refusal = Accounts::RefuseGameRequest(world, request, id)) return *refusal;
            auto& season = SeasonOf(worldName, id);
            if (season.document.is_object() &&
                season.document.value("status", "") == "PENDING_COLLECT") {
                season.document["status"] = "PENDING_JOIN";
            }
            return Response::Json(200, "{}");
        });
    }};

const RouteRegistration control{
    "POST", "/control/:world/ranking/:id", [](const Request& request) {
        const auto body = Accounts::JsonBody(request);
        if (!body || !body->is_object()) return Response::Json(400, R"({"error":"bad season"})");
        auto& season = Seasons()[{request.pathParams.at("world"), request.pathParams.at("id")}];
        if (body->contains("body") && (*body)["body"].is_string()) {
            season = {nlohmann::json(), (*body)["body"].get<std::string>()};
        } else if (body->contains("season")) {
            season = {(*body)["season"], std::nullopt};
        } else {
            return Response::Json(400, R"({"error":"bad season"})");
        }
        return Response::Json(200, "{}");
    }};

}  // namespace
}  // namespace Norvale::TestBackend

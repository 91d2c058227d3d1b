// Scripting and inspecting an accounts world: "/control/<world>/<action>" (see
// accounts/Accounts.h for the actions).

#include "apps/test-backend/accounts/Accounts.h"

namespace Norvale::TestBackend {
namespace {

using nlohmann::json;

// Starting from an explicit array makes an empty journal answer "[]"; a default-constructed value
// would dump as "null". Entries keep the order in which the world received them.
Response Journal(const Accounts::World& world) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const auto& entry : world.journal) entries.push_back(entry);
    return Response::Json(200, entries.dump());
}

// The map is walked by ascending id, so the list's order does not depend on when a cookie or other
// field changed. An account without a country shows null rather than lacking the member.
Response AccountList(const Accounts::World& world) {
    json accounts = json::array();
    for (const auto& [id, account] : world.accounts) {
        accounts.push_back({{"id", id},
                            {"username", account.username},
                            {"email", account.email},
                            {"installationId", account.installationId},
                            {"country", account.country ? json(*account.country) : json(nullptr)},
                            {"cookie", account.cookie}});
    }
    return Response::Json(200, accounts.dump());
}

// Each absent member takes its default, so the body {} scripts a fault for any method and path
// that answers 500 once. New faults go after those already scripted; none is replaced.
Response AddFault(Accounts::World& world, const Request& request) {
    const auto body = Accounts::JsonBody(request);
    if (!body || !body->is_object()) return Response::Json(400, R"({"error":"bad fault"})");
    Accounts::Fault fault;
    fault.method = body->value("method", "*");
    fault.path = body->value("path", "*");
    fault.kind = body->value("kind", "status");
    fault.status = body->value("status", 500);
    fault.member = body->value("member", "");
    fault.times = body->value("times", 1);
    fault.delayMs = body->value("delayMs", 0);
    fault.bytes = body->value("bytes", std::size_t{0});
    world.faults.push_back(fault);
    return Response::Json(200, "{}");
}

// The action alone selects the work, whatever the method. Nothing here passes through Serve, so
// control requests are neither journaled nor subject to the world's own faults.
const RouteRegistration control{
    "*", "/control/:world/:action", [](const Request& request) {
        auto& world = Accounts::WorldNamed(request.pathParams.at("world"));
        const auto& action = request.pathParams.at("action");
        if (action == "journal") return Journal(world);
        if (action == "accounts") return AccountList(world);
        if (action == "faults") return AddFault(world, request);
        if (action == "expire") {
            // Replacing each account's cookie is what makes the old ones stale; the accounts
            // themselves stay, and "accounts" lists the new values.
            for (auto& [id, account] : world.accounts) world.IssueCookie(account);
            return Response::Json(200, "{}");
        }
        if (action == "server-time") {
            const auto body = Accounts::JsonBody(request);
            // A body that is valid JSON but not an object, such as [1], also lands here, because
            // contains() is false for it.
            if (!body || !body->contains("millis")) return Response::Json(400, "{}");
            // The value is a fixed instant that does not advance; it holds until another
            // "server-time" request replaces it.
            world.serverTimeMillis = (*body)["millis"].get<std::int64_t>();
            return Response::Json(200, "{}");
        }
        return Response::Json(404, R"({"error":"unknown action"})");
    }};

}  // namespace
}  // namespace Norvale::TestBackend

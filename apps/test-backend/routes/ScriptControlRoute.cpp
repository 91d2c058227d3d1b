// Setting and reading the scripts of scripted routes: "/script/<route>/<world>/answer" and
// "/script/<route>/<world>/journal" (see scripted/ScriptedAnswers.h).

#include "apps/test-backend/scripted/ScriptedAnswers.h"

namespace Norvale::TestBackend {
namespace {

// Registered for "*", so the handler tells methods apart itself: a GET of "answer" or a POST to
// "journal" matches neither branch and ends at the closing 404, just as an unknown action does.
const RouteRegistration scriptControl{
    "*", "/script/:route/:world/:action", [](const Request& request) {
        const auto& route = request.pathParams.at("route");
        const auto& world = request.pathParams.at("world");
        const auto& action = request.pathParams.at("action");
        // Must stay a reference: an answer set on a copy would be lost when the handler returns.
        auto& script = Scripted::ScriptFor(route, world, "{}");
        if (action == "journal" && request.method == "GET") {
            // Starting from an array makes an empty journal read as [] and not null. Reading
            // removes nothing, so a later GET repeats these entries.
            nlohmann::ordered_json entries = nlohmann::ordered_json::array();
            for (const auto& entry : script.journal) entries.push_back(entry);
            return Response::Json(200, entries.dump());
        }
        if (action == "answer" && request.method == "POST") {
            if (!Scripted::SetAnswer(script, request.body, "{}")) {
                return Response::Json(400, R"({"error":"expected {status, body, drop}"})");
            }
            return Response::Json(200, "{}");
        }
        return Response::Json(404, R"({"error":"unknown script action"})");
    }};

}  // namespace
}  // namespace Norvale::TestBackend

/*
 * Keeps a script for each pair of route and world and answers from it. Journalling a request finds
 * or creates the script and hands it back, so a handler can choose between the scripted answer and
 * its own; Serve does both steps at once. Setting an answer affects later requests and leaves the
 * journal alone. Nothing here removes scripts or entries, so they last as long as the process.
 */
#include "apps/test-backend/scripted/ScriptedAnswers.h"

#include "apps/test-backend/accounts/Accounts.h"

#include <map>
#include <utility>

namespace Norvale::TestBackend::Scripted {

Script& ScriptFor(const std::string& route, const std::string& world) {
    // Handlers run one at a time on the server's thread.
    static std::map<std::pair<std::string, std::string>, Script> scripts;
    // Creates a default script for a new pair. A std::map doesn't move its elements, so references
    // given out earlier survive the insertion.
    return scripts[{route, world}];
}

Response AnswerOf(const Script& script, const std::string& defaultBody) {
    if (script.answer.drop) {
        Response response;
        response.drop = true;
        return response;
    }
    // An empty scripted text still counts as a body and is sent in place of the default.
    return Response::Json(script.answer.status, script.answer.body.value_or(defaultBody));
}

Script& Journal(const std::string& route, const std::string& world, const Request& request) {
    auto& script = ScriptFor(route, world);
    // Pairs in an array keep the order and any repeated names, which an object would not.
    nlohmann::ordered_json headers = nlohmann::ordered_json::array();
    for (const auto& header : request.headers) headers.push_back({header.name, header.value});
    script.journal.push_back({{"method", request.method},
                              {"path", request.path},
                              {"query", request.rawQuery},
                              {"headers", headers},
                              {"body", request.body}});
    return script;
}

Response Serve(const std::string& route, const std::string& world, const std::string& defaultBody,
               const Request& request) {
    return AnswerOf(Journal(route, world, request), defaultBody);
}

bool SetAnswer(Script& script, const std::string& body) {
    // Malformed text gives a discarded value here, not an exception, and fails the object test
    // below.
    const auto answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object()) return false;
    Answer scripted;
    try {
        scripted.status = answer.value("status", 200);
        if (answer.contains("body")) scripted.body = answer["body"].get<std::string>();
        // Read after "body", so it wins when both are present.
        if (answer.contains("hugeBytes")) {
            scripted.body = Accounts::HugeArray(answer["hugeBytes"].get<std::size_t>());
        }
        scripted.drop = answer.value("drop", false);
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    // Reached only once the members have converted, so a refused body leaves the previous answer
    // whole.
    script.answer = std::move(scripted);
    return true;
}

}  // namespace Norvale::TestBackend::Scripted

#include "apps/test-backend/scripted/ScriptedAnswers.h"

#include <map>
#include <utility>

namespace Norvale::TestBackend::Scripted {

Script& ScriptFor(const std::string& route, const std::string& world,
                  const std::string& defaultBody) {
    // Handlers run one at a time on the server's thread.
    static std::map<std::pair<std::string, std::string>, Script> scripts;
    const auto [entry, added] = scripts.try_emplace({route, world});
    if (added) entry->second.answer.body = defaultBody;
    return entry->second;
}

Response Serve(const std::string& route, const std::string& world, const std::string& defaultBody,
               const Request& request) {
    auto& script = ScriptFor(route, world, defaultBody);
    nlohmann::ordered_json headers = nlohmann::ordered_json::array();
    for (const auto& header : request.headers) headers.push_back({header.name, header.value});
    script.journal.push_back({{"method", request.method},
                              {"path", request.path},
                              {"headers", headers},
                              {"body", request.body}});
    if (script.answer.drop) {
        Response response;
        response.drop = true;
        return response;
    }
    return Response::Json(script.answer.status, script.answer.body);
}

bool SetAnswer(Script& script, const std::string& body, const std::string& defaultBody) {
    const auto answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object()) return false;
    try {
        script.answer.status = answer.value("status", 200);
        script.answer.body = answer.value("body", defaultBody);
        script.answer.drop = answer.value("drop", false);
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return true;
}

}  // namespace Norvale::TestBackend::Scripted

#pragma once
// Answers that tests script, for routes that stand in for a service whose answers the client must
// survive in every shape. Each route keeps a script per world (a path segment the test picks, so
// tests in one process never see each other's), set and read through "/script/<route>/<world>/...":
//   POST answer   {"status": 200, "body": "<text>", "drop": false}: what the route answers from
//                 then on (members left out keep their defaults: 200, the route's own body, no
//                 drop); {"hugeBytes": n} in place of "body": a JSON array of n bytes
//   GET  journal  every request the world's route received, in order: method, path (decoded),
//                 query (as sent), headers (as [name, value] pairs in order) and body (the text
//                 as sent)

#include "apps/test-backend/Routes.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Norvale::TestBackend::Scripted {

struct Answer {
    int status = 200;
    // The route's own body when absent.
    std::optional<std::string> body;
    bool drop = false;

    // Nothing scripted: the route answers as it would by itself.
    bool IsOwn() const { return status == 200 && !body && !drop; }
};

struct Script {
    Answer answer;
    std::vector<nlohmann::ordered_json> journal;
};

// The script of `route` in `world`; a new one answers 200 with the route's own body.
Script& ScriptFor(const std::string& route, const std::string& world);

// The scripted answer, `defaultBody` where the script gives no body.
Response AnswerOf(const Script& script, const std::string& defaultBody);

// Journals the request in the script of `route` in `world` and gives that script.
Script& Journal(const std::string& route, const std::string& world, const Request& request);

// Journals the request in the script, then answers as scripted.
Response Serve(const std::string& route, const std::string& world, const std::string& defaultBody,
               const Request& request);

// Applies a POST "answer" body to `script`; false when it is not such an object.
bool SetAnswer(Script& script, const std::string& body);

}  // namespace Norvale::TestBackend::Scripted

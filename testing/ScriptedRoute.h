#pragma once
// A scripted route of the local test back-end (apps/test-backend/scripted/ScriptedAnswers.h) in
// a world of the test's own: set what the route answers and read what it received.
//
//   Norvale::Testing::NetworkTestHost host;
//   Norvale::Testing::ScriptedRoute route(host, "parameters-value");
//   route.Answer(503, R"({"error":"down"})");
//   const auto url = host.Backend().Url("/pf/" + route.World() + "/games/...");
//   route.Journal()[0]["body"];
//
// - Scripted test back-end routes (`apps/test-backend/scripted/`): a route answers what a test set
//   for its world; `Norvale::Testing::ScriptedRoute route(host, "parameters-value");` then
//   `route.Answer(503, body)`, `route.Drop()`, `route.Journal()`. The platform's parameter values
//   are under `"/pf/" + route.World()`; the campaign route ("campaign") lives in the game
//   back-end's accounts world (`ScriptedRoute(host, "campaign", world)`) and journals there.

#include "testing/NetworkTestHost.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace Norvale::Testing {

class ScriptedRoute {
  public:
    // A world named after the running test, made unique so repeated runs start empty.
    ScriptedRoute(NetworkTestHost& host, std::string route);
    // A world the test already works in (the accounts' world of the game back-end's routes).
    ScriptedRoute(NetworkTestHost& host, std::string route, std::string world);

    const std::string& World() const { return world_; }

    // From now on the route answers `status` with `body` (a JSON content type).
    void Answer(int status, const std::string& body);
    // From now on the route answers 200 with a JSON array `bytes` long.
    void AnswerHuge(std::size_t bytes);
    // From now on the route closes the connection without answering.
    void Drop();
    // Every request received, in order: {"method", "path", "headers": [[name, value]...], "body"}.
    nlohmann::json Journal();

  private:
    std::string Send(bool post, const std::string& action, const std::string& body);

    NetworkTestHost& host_;
    std::string route_;
    std::string world_;
};

}  // namespace Norvale::Testing

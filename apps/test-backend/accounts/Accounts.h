#pragma once
// The product-line API's accounts and the game back-end's clock, as the account routes share
// them. Every test works in a world of its own, named by the path segment after "/pl/" or
// "/kb/" (so tests in one process never see each other's accounts), and can script it through
// "/control/<world>/<action>":
//   POST faults   {"method": "PUT", "path": "/users/*", "kind": "status", "status": 500,
//                  "times": 1}; kinds: "status" (that status), "drop" (close the connection),
//                  "missing-member" / "wrong-kind" ("member"), "not-json", "no-set-cookie",
//                  "two-cookies" (the login cookie with an Expires date, then another cookie),
//                  "slow" (answered as usual), "huge" (200 with a JSON array of "bytes"
//                  bytes); "delayMs" delays the answer of any kind
//   POST expire   every login cookie handed out so far goes stale (answered 403)
//   POST server-time {"millis": N}: what GET "/user/config" answers from then on
//   GET  journal  every request the world received, in order: method, path, query, headers, body
//   GET  accounts the accounts: id, username, email, installation id, country, cookie

#include "apps/test-backend/Routes.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Norvale::TestBackend::Accounts {

struct Account {
    std::int64_t id = 0;
    std::string username;
    std::string email;
    std::string installationId;
    std::optional<std::string> country;
    // The one cookie value ("sid=...") accepted for this account now.
    std::string cookie;
};

struct Fault {
    std::string method;
    // Relative to the world's base; a trailing "*" matches any rest.
    std::string path;
    std::string kind;
    int status = 500;
    std::string member;
    int times = 1;
    // How long the answer waits, for any kind.
    int delayMs = 0;
    // The size of a "huge" answer.
    std::size_t bytes = 0;
};

// A JSON array of zeros, `bytes` long (at least "[0]").
std::string HugeArray(std::size_t bytes);

struct World {
    std::string name;
    std::map<std::int64_t, Account> accounts;
    std::int64_t nextId = 1000;
    int generation = 0;
    std::vector<nlohmann::ordered_json> journal;
    std::vector<Fault> faults;
    std::optional<std::int64_t> serverTimeMillis;

    // A new cookie for `account`, which replaces its old one.
    void IssueCookie(Account& account);
    // The account whose current cookie the request carries, if any.
    Account* ByCookie(const Request& request);
};

World& WorldNamed(const std::string& name);

// Journals the request, then answers it with `handler` unless a scripted fault for it says
// otherwise; `path` is relative to the world's base.
Response Serve(World& world, const Request& request, const std::string& path,
               const std::function<Response()>& handler);

// The JSON answer about an account, with its cookie in "Set-Cookie".
Response AccountAnswer(const Account& account, bool withCookie);

// The refusal of a game back-end request for account `id`: 400 without the game headers ("tag",
// "X-Accept-Version" 2), 403 without that account's current login cookie; nullopt when neither.
std::optional<Response> RefuseGameRequest(World& world, const Request& request,
                                          const std::string& id);

// The answer body a control request sets: {"body": "<raw text>"} gives that text, {member: value}
// gives {member: value} written out; nullopt for anything else.
std::optional<std::string> ScriptedAnswerBody(const Request& request, const std::string& member);

// The request's body as JSON, or nullopt.
std::optional<nlohmann::json> JsonBody(const Request& request);

}  // namespace Norvale::TestBackend::Accounts

/*
 * Keeps named worlds of accounts in memory and answers for them, with faults a test can script.
 * Serve wraps a route's handler: it journals the request, then lets the first matching fault
 * replace, reshape or delay the answer. Login rests on one cookie text per account, which is
 * issued, sent, looked up and demanded by separate functions here that must agree on its form.
 */
#include "apps/test-backend/accounts/Accounts.h"

#include <chrono>
#include <memory>

namespace Norvale::TestBackend::Accounts {
namespace {

using nlohmann::json;

bool Matches(const Fault& fault, const Request& request, const std::string& path) {
    if (fault.times <= 0 || (fault.method != "*" && fault.method != request.method)) return false;
    if (!fault.path.empty() && fault.path.back() == '*') {
        return path.compare(0, fault.path.size() - 1, fault.path, 0, fault.path.size() - 1) == 0;
    }
    return fault.path == path;
}

// A member of the other kind: texts become numbers, everything else a text.
json OtherKind(const json& value) {
    return value.is_string() ? json(12345) : json("not-" + value.dump());
}

void Reshape(const Fault& fault, Response& response) {
    if (fault.kind == "not-json") {
        response.body = "<html>maintenance</html>";
        return;
    }
    if (fault.kind == "no-set-cookie") {
        std::erase_if(response.headers,
                      [](const Header& header) { return header.name == "Set-Cookie"; });
        return;
    }
    if (fault.kind == "two-cookies") {
        // The login cookie with an Expires date, whose comma must not split it, then a second one.
        for (auto& header : response.headers) {
            if (header.name == "Set-Cookie") {
                header.value = header.value.substr(0, header.value.find(';')) +
                               "; Expires=Wed, 21 Oct 2037 07:28:00 GMT; Path=/";
            }
        }
        response.headers.push_back({"Set-Cookie", "lb=node-2; Path=/"});
        return;
    }
    // With false the parser reports bad JSON as a discarded value instead of throwing. That is not
    // an object either, so such a body stays unchanged.
    auto body = json::parse(response.body, nullptr, false);
    if (!body.is_object()) return;
    if (fault.kind == "missing-member") body.erase(fault.member);
    // Checked first because operator[] would add an absent member as null.
    if (fault.kind == "wrong-kind" && body.contains(fault.member)) {
        body[fault.member] = OtherKind(body[fault.member]);
    }
    response.body = body.dump();
}

}  // namespace

// Replaces the account's one cookie, so an earlier login stops being accepted. The growing
// generation makes each text new: world "eu", id 7 and generation 3 give "sid=eu-7-3".
void World::IssueCookie(Account& account) {
    account.cookie =
        "sid=" + name + "-" + std::to_string(account.id) + "-" + std::to_string(++generation);
}

Account* World::ByCookie(const Request& request) {
    const auto cookie = request.HeaderValue("Cookie");
    if (!cookie) return nullptr;
    for (auto& [id, account] : accounts) {
        if (account.cookie == *cookie) return &account;
    }
    return nullptr;
}

// Builds valid JSON of exactly the given size, from 3 bytes up; the space fills an odd byte. For
// 10 the text grows to 8, the space makes 9 and the bracket 10.
std::string HugeArray(std::size_t bytes) {
    std::string text = "[0";
    while (text.size() + 3 <= bytes) text += ",0";
    if (text.size() + 2 <= bytes) text += ' ';
    return text + "]";
}

World& WorldNamed(const std::string& name) {
    static std::map<std::string, std::unique_ptr<World>> worlds;
    auto& world = worlds[name];
    if (!world) {
        world = std::make_unique<World>();
        world->name = name;
    }
    return *world;
}

Response Serve(World& world, const Request& request, const std::string& path,
               const std::function<Response()>& handler) {
    json headers = json::array();
    // Each header becomes a two-text array, which keeps order and repeated names; an object would
    // merge them.
    for (const auto& header : request.headers) headers.push_back({header.name, header.value});
    world.journal.push_back(nlohmann::ordered_json{{"method", request.method},
                                                   {"path", path},
                                                   {"query", request.rawQuery},
                                                   {"headers", headers},
                                                   {"body", request.body}});
    // Each request meets one fault at most, the first in the list that matches, so order matters.
    // The journal entry above is written first and so records dropped requests too.
    for (auto& fault : world.faults) {
        if (!Matches(fault, request, path)) continue;
        --fault.times;
        Response response;
        // These first three kinds skip the handler, so its effects on the world do not happen. The
        // others run it and alter just the answer.
        if (fault.kind == "status") {
            response = Response::Json(fault.status, R"({"error":"scripted failure"})");
        } else if (fault.kind == "drop") {
            response.drop = true;
        } else if (fault.kind == "huge") {
            response = Response::Json(200, HugeArray(fault.bytes));

        } else {
            response = handler();
            Reshape(fault, response);
        }
        // Replaces a delay the handler set. The server checks drop before delay, so a dropped
        // request does not wait.
        response.delay = std::chrono::milliseconds(fault.delayMs);
        return response;
    }
    return handler();
}

std::optional<Response> RefuseGameRequest(World& world, const Request& request,
                                          const std::string& id) {
    // An absent header compares unequal to "2", so it is refused as well. Headers are checked
    // before the cookie: a request lacking both gets 400, not 403.
    if (!request.HeaderValue("tag") || request.HeaderValue("X-Accept-Version") != "2") {
        return Response::Json(400, R"({"error":"missing game headers"})");
    }
    const auto* account = world.ByCookie(request);
    if (account == nullptr || std::to_string(account->id) != id) {
        return Response::Json(403, R"({"error":"login cookie not accepted"})");
    }
    return std::nullopt;
}

Response AccountAnswer(const Account& account, bool withCookie) {
    Response response = Response::Json(
        200, json{{"id", account.id},
                  {"username", account.username},
                  {"email", account.email},
                  {"country", account.country ? json(*account.country) : json(nullptr)}}
                 .dump());
    if (withCookie) {
        response.headers.push_back({"Set-Cookie", account.cookie + "; Path=/; HttpOnly"});
    }
    return response;
}

std::optional<nlohmann::json> JsonBody(const Request& request) {
    auto body = json::parse(request.body, nullptr, false);
    // An empty or malformed body ends here, but the text null is valid JSON and is returned, so
    // callers still check the type.
    if (body.is_discarded()) return std::nullopt;
    return body;
}

// A text under "body" wins and is passed on untouched, so a test can script an answer that is not
// JSON. Otherwise the named member alone is wrapped in a new object, without its neighbours.
std::optional<std::string> ScriptedAnswerBody(const Request& request, const std::string& member) {
    const auto body = JsonBody(request);
    if (!body || !body->is_object()) return std::nullopt;
    if (body->contains("body") && (*body)["body"].is_string()) {
        return (*body)["body"].get<std::string>();
    }
    if (body->contains(member)) return json{{member, (*body)[member]}}.dump();
    return std::nullopt;
}

}  // namespace Norvale::TestBackend::Accounts

// Routes for exercising the transport itself: an echo, a 400 page that echoes, a chosen status, a
// huge answer, a delayed answer, a dropped connection and the server's counters.

#include "apps/test-backend/Routes.h"
#include "apps/test-backend/Server.h"
#include "apps/test-backend/accounts/Accounts.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Norvale::TestBackend {
namespace {

using nlohmann::json;

// Echoed bodies and headers may hold bytes that are not valid UTF-8. The "replace" handler writes
// U+FFFD for them, where the default one would throw. The -1 keeps the output on one line.
std::string Dump(const json& document) {
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Reads the leading digits and ignores what follows: "12ab" gives 12. Text with no leading number,
// empty text and a value beyond int, such as "99999999999", give the fallback.
int ToInt(const std::string& text, int fallback) {
    int value = fallback;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : fallback;
}

// Everything the server received, so that tests can check what the client sent.
const RouteRegistration echo{"*", "/echo/*", [](const Request& request) {
                                 // Pairs in an array, not an object, so that a repeated key
                                 // survives: "?a=1&a=2" gives [["a","1"],["a","2"]].
                                 json query = json::array();
                                 for (const auto& [key, value] : request.query) {
                                     query.push_back({key, value});
                                 }
                                 // Pairs again, so a header sent twice shows up twice.
                                 json headers = json::array();
                                 for (const auto& header : request.headers) {
                                     headers.push_back({header.name, header.value});
                                 }
                                 // Since this goes through Dump, a body that is not valid UTF-8
                                 // comes back altered; compare only text bodies byte for byte.
                                 return Response::Json(200, Dump({{"method", request.method},
                                                                  {"target", request.target},
                                                                  {"path", request.path},
                                                                  {"rawQuery", request.rawQuery},
                                                                  {"query", query},
                                                                  {"headers", headers},
                                                                  {"body", request.body}}));
                             }};

// "/status/404?body=text&header=Name:value&header=Name:value2": that status, body and headers.
const RouteRegistration status{
    "*", "/status/:code", [](const Request& request) {
        // A code that is not a number answers 500.
        const int code = ToInt(request.pathParams.at("code"), 500);
        // Without a "body" parameter the text names the status, as in "status 404".
        Response response = Response::Text(
            code, request.QueryValue("body").value_or("status " + std::to_string(code)));
        for (const auto& [key, value] : request.query) {
            const auto colon = value.find(':');
            if (key != "header" || colon == std::string::npos) continue;
            response.headers.push_back({value.substr(0, colon), value.substr(colon + 1)});
        }
        return response;
    }};

// A 400 page that quotes the request's line, headers and body, as some servers' error pages do.
const RouteRegistration echoPage{
    "*", "/echo-page/*", [](const Request& request) {
        // The page follows a request's own layout: method and target, one header per line, an
        // empty line, then the body. Whatever the client sent, cookies included, therefore returns
        // inside an error body.
        std::string page = "<html><pre>Bad request\n" + request.method + " " + request.target;
        for (const auto& header : request.headers) {
            page += "\n" + header.name + ": " + header.value;
        }
        Response response = Response::Text(400, page + "\n\n" + request.body + "</pre></html>");
        return response;
    }};

// "/huge/15000000": 200 with a JSON array of zeros that many bytes long.
const RouteRegistration huge{"GET", "/huge/:bytes", [](const Request& request) {
                                 // The size passes through int: "/huge/3000000000" overflows,
                                 // falls back to 2 and yields just the minimal "[0]".
                                 return Response::Json(
                                     200, Accounts::HugeArray(static_cast<std::size_t>(
                                              ToInt(request.pathParams.at("bytes"), 2))));
                             }};

// "/delay/1500": answers 200 after that many milliseconds.
const RouteRegistration delay{
    "*", "/delay/:ms", [](const Request& request) {
        Response response = Response::Text(200, "delayed");
        // The handler returns at once and only records the wait in the response; a value that is
        // not a number means no delay.
        response.delay = std::chrono::milliseconds(ToInt(request.pathParams.at("ms"), 0));
        return response;
    }};

// Only the flag matters here: no status, header or body is set.
const RouteRegistration drop{"*", "/drop", [](const Request&) {
                                 Response response;
                                 response.drop = true;
                                 return response;
                             }};

const RouteRegistration stats{
    "GET", "/stats", [](const Request&) {
        // The counters are loaded one after another and never reset here, so a test should compare
        // readings taken before and after its own requests rather than expect absolute values.
        // They are not kept per world.
        const auto& counters = Stats();
        return Response::Json(200, Dump({{"connections", counters.connections.load()},
                                         {"handshakes", counters.handshakes.load()},
                                         {"failedHandshakes", counters.failedHandshakes.load()},
                                         {"requests", counters.requests.load()}}));
    }};

}  // namespace
}  // namespace Norvale::TestBackend

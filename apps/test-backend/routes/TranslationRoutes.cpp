// Downloadable translation tables: "/translations/<scenario>/<code>.csv". A client whose remote
// prefix is "https://<host>/translations/<scenario>/" gets the tables of that scenario, or the
// failure it stands for. And the platform's dynamic-localization service, which names the folder
// of a game's current tables: "/games/<gameId>/dynamic-localizations/current".

#include "apps/test-backend/Routes.h"

#include <chrono>
#include <map>
#include <string>

namespace Norvale::TestBackend {
namespace {

using namespace std::chrono_literals;

// The paragraph holds a key and a comma as a comma-separated row does, so a client that parses the
// body without checking the status may take it for a table.
constexpr const char* NotFoundPage =
    "<!DOCTYPE html>\n<html><head><title>404 Not Found</title></head>\n"
    "<body><h1>Not Found</h1><p>TID_A,The page you asked for is not here.</p></body></html>\n";
// Here the text after the tags has a semicolon table's header and then a line starting "TID_A;",
// so a client that ignores the status could show "Internal error" as a translation.
constexpr const char* ErrorPage =
    "<!DOCTYPE html>\n<html><body>TID ID;es\nTID_A;Internal error</body></html>\n";

struct Table {
    int status;
    std::string body;
    // Zero unless an entry gives a third value; only the English table of "slow-fallback" does,
    // with 400 ms, while its Spanish one has no delay.
    std::chrono::milliseconds delay{0};
};

// The outer key is the scenario's path segment and the inner one the file name with its extension:
// "/translations/empty/es.csv" finds "empty", then "es.csv". The map is built on the first call
// and stays constant, so references into it remain valid.
const std::map<std::string, std::map<std::string, Table>>& Scenarios() {
    // In "key-value" the rows have no header, end in CRLF and double their inner quotes, so the
    // text of "coins" reads as {"one":"@%1 moneda","other":"@%1 monedas"} once unquoted. "empty"
    // is a success without content, unlike "missing". The byte-order mark can stand right before
    // "TID" because T is no hex digit and ends the escape.
    static const std::map<std::string, std::map<std::string, Table>> scenarios{
        {"tables",
         {{"es.csv", {200, "TID ID;es\nTID_A;a remota\nTID_DAY;D\u00EDa @%1\n"}},
          {"en.csv", {200, "TID ID;en\nTID_A;a remote\nTID_B;b remote\n"}}}},
        {"byte-order-mark",
         {{"es.csv", {200, "\xEF\xBB\xBFTID ID;es\nTID_A;a remota\n"}},
          {"en.csv", {200, "\xEF\xBB\xBFTID ID;en\nTID_B;b remote\n"}}}},
        {"key-value",
         {{"es.csv",
           {200,
            "tid_a,\"a remota\"\r\ncoins,\"{\"\"one\"\":\"\"@%1 moneda\"\","
            "\"\"other\"\":\"\"@%1 monedas\"\"}\"\r\n"}},
          {"en.csv", {200, "tid_b,b remote\r\n"}}}},
        {"empty", {{"es.csv", {200, ""}}, {"en.csv", {200, ""}}}},
        {"missing", {{"es.csv", {404, NotFoundPage}}, {"en.csv", {404, NotFoundPage}}}},
        {"server-error", {{"es.csv", {500, ErrorPage}}, {"en.csv", {500, ErrorPage}}}},
        {"selected-missing",
         {{"es.csv", {404, NotFoundPage}}, {"en.csv", {200, "TID ID;en\nTID_A;a remote\n"}}}},
        {"fallback-missing",
         {{"es.csv", {200, "TID ID;es\nTID_A;a remota\n"}}, {"en.csv", {404, NotFoundPage}}}},
        {"slow-fallback",
         {{"es.csv", {200, "TID ID;es\nTID_A;a remota\n"}},
          {"en.csv", {200, "TID ID;en\nTID_B;b remote\n", 400ms}}}},
    };
    return scenarios;
}

const RouteRegistration tables{
    "GET", "/translations/:scenario/:file", [](const Request& request) {
        const auto& scenarios = Scenarios();
        const auto scenario = scenarios.find(request.pathParams.at("scenario"));
        if (scenario == scenarios.end()) return Response::Text(404, NotFoundPage);
        const auto table = scenario->second.find(request.pathParams.at("file"));
        // A language the scenario doesn't list, such as "fr.csv" in "tables", gets the same page
        // as an unknown scenario.
        if (table == scenario->second.end()) return Response::Text(404, NotFoundPage);
        // The content type follows the status, since the entries with another status than 200 hold
        // HTML pages.
        Response response{
            table->second.status,
            {{"Content-Type", table->second.status == 200 ? "text/csv; charset=utf-8"
                                                          : "text/html; charset=utf-8"}},
            table->second.body};
        response.delay = table->second.delay;
        return response;
    }};

// Game ids choose the answer: "QMV" has tables, the others fail as their names say.
const RouteRegistration current{
    "GET", "/games/:gameId/dynamic-localizations/current", [](const Request& request) {
        const auto& game = request.pathParams.at("gameId");
        const auto folder = [&](const std::string& scenario) {
            return Response::Json(200, "{\"localizationsUrl\":\"https://" +
                                           request.HeaderValue("Host").value_or("127.0.0.1") +
                                           "/translations/" + scenario + "\"}");
        };
        if (game == "QMV") return folder("tables");
        // This lookup succeeds and names a folder whose tables answer 404, so the failure comes
        // only at the download.
        if (game == "missing-table") return folder("missing");
        if (game == "no-localizations") return Response::Json(404, R"({"code":"LOC_200"})");
        if (game == "no-version") return Response::Json(404, R"({"code":"LOC_101"})");
        if (game == "broken") return Response::Json(500, R"({"code":"E_OTHER"})");
        // An id not listed above gets a body that is HTML, not JSON.
        return Response::Text(502, ErrorPage);
    }};

}  // namespace
}  // namespace Norvale::TestBackend

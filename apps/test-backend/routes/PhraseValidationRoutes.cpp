// The platform's phrase validation: POST "/games/<game>/phrases/<locale>/validate" with
// {"phrase": text, "criteria": ["infix" | "whitespace" | "dash" | "underscore", ...]} answers
// {"valid": bool, "blacklisted": [words], "phrase": the phrase as received, "path": the path}.
// A phrase is split into words at blanks ("whitespace"), "-" ("dash") and "_" ("underscore"), and
// a word is blacklisted when, lower-cased, it is on the list; "infix" also finds listed words
// inside longer ones. A request that is not such a JSON object answers 400.
//
// "/behavior/<mode>/games/..." answers as a faulty service would: "slow" after 6 s, "error" with
// 500, "drop" by closing the connection, "empty" with {}, "garbage" with a text that is not JSON,
// "valid-text" with a "valid" that is no boolean, "refused" with "valid" as the text "False" and
// two words.

#include "apps/test-backend/Routes.h"
#include "platform_if/runtime/AsciiCase.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace Norvale::TestBackend {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 3> kBlacklist{"cheat", "scam", "spam"};

bool IsListed(const std::string& word) {
    return std::find(kBlacklist.begin(), kBlacklist.end(), System::Text::ToLower(word)) !=
           kBlacklist.end();
}

std::vector<std::string> Split(const std::string& phrase, const std::string& separators) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : phrase) {
        if (separators.find(c) != std::string::npos) {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

Response Validate(const Request& request) {
    json body;
    try {
        body = json::parse(request.body);
    } catch (const json::exception&) {
        return Response::Json(400, R"({"error":"the body is not JSON"})");
    }
    const auto contentType = request.HeaderValue("Content-Type").value_or("");
    if (!contentType.starts_with("application/json") || !body.is_object() ||
        !body.contains("phrase") || !body["phrase"].is_string() || !body.contains("criteria") ||
        !body["criteria"].is_array()) {
        return Response::Json(400, R"({"error":"expected a phrase and criteria"})");
    }

    const std::string phrase = body["phrase"];
    std::string separators;
    bool infix = false;
    for (const auto& criterion : body["criteria"]) {
        if (!criterion.is_string()) return Response::Json(400, R"({"error":"unknown criterion"})");
        const std::string name = criterion;
        if (name == "whitespace") {
            separators += " \t\r\n";
        } else if (name == "dash") {
            separators += '-';
        } else if (name == "underscore") {
            separators += '_';
        } else if (name == "infix") {
            infix = true;
        } else {
            return Response::Json(400, R"({"error":"unknown criterion"})");
        }
    }

    json blacklisted = json::array();
    const auto add = [&](const std::string& word) {
        if (std::find(blacklisted.begin(), blacklisted.end(), word) == blacklisted.end()) {
            blacklisted.push_back(word);
        }
    };
    for (const auto& word : Split(phrase, separators)) {
        if (IsListed(word)) add(word);
        if (!infix) continue;
        for (const auto listed : kBlacklist) {
            if (System::Text::ToLower(word).find(listed) != std::string::npos)
                add(std::string(listed));
        }
    }
    return Response::Json(200, json{{"valid", blacklisted.empty()},
                                    {"blacklisted", blacklisted},
                                    {"phrase", phrase},
                                    {"path", request.path}}
                                   .dump());
}

const RouteRegistration validation{"POST", "/games/:game/phrases/:locale/validate", Validate};

const RouteRegistration faultyValidation{
    "POST", "/behavior/:mode/games/:game/phrases/:locale/validate", [](const Request& request) {
        const auto& mode = request.pathParams.at("mode");
        if (mode == "slow") {
            auto response = Validate(request);
            response.delay = std::chrono::seconds(6);
            return response;
        }
        if (mode == "drop") {
            Response response;
            response.drop = true;
            return response;
        }
        if (mode == "empty") return Response::Json(200, "{}");
        if (mode == "garbage") return Response::Text(200, "valid: yes");
        if (mode == "valid-text") return Response::Json(200, R"({"valid":"yes"})");
        if (mode == "refused") {
            return Response::Json(200, R"({"valid":"False","blacklisted":["cheat","scam"]})");
        }
        return Response::Json(500, R"({"error":"validation service unavailable"})");
    }};

}  // namespace
}  // namespace Norvale::TestBackend

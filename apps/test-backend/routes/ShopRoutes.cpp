// The platform's shop, under "/pf/<world>/games/<game>":
//   GET  /products                            the world's scripted catalogue (at first []) under
//                                             the route name "products"
//   POST /users/<user>/purchases/android      a receipt's validation ("purchases"): 200 for a body
//                                             {"productId", "storeProductId"[, "receipt"[,
//                                             "signature"]]} of texts, 603 for any other body, 604
//                                             for a receipt this world validated before
//   POST /users/<user>/trades                 a trade ("trades"): 200 for {"productId",
//                                             "paymentMethodId"} of texts, 602 for any other body
// A purchase or trade script with a status other than 200 (400, 601 to 605, ...) or a drop
// answers as scripted instead (see scripted/ScriptedAnswers.h).

#include "apps/test-backend/scripted/ScriptedAnswers.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>

namespace Norvale::TestBackend {
namespace {

bool HasTexts(const nlohmann::json& body, std::initializer_list<const char*> names) {
    if (!body.is_object()) return false;
    for (const auto* name : names) {
        const auto member = body.find(name);
        if (member == body.end() || !member->is_string()) return false;
    }
    return true;
}

bool AnswersAsScripted(const Scripted::Script& script) {
    return script.answer.drop || script.answer.status != 200;
}

const RouteRegistration products{
    "GET", "/pf/:world/games/:game/products", [](const Request& request) {
        return Scripted::Serve("products", request.pathParams.at("world"), "[]", request);
    }};

const RouteRegistration purchases{
    "POST", "/pf/:world/games/:game/users/:user/purchases/android", [](const Request& request) {
        const auto& world = request.pathParams.at("world");
        auto& script = Scripted::Journal("purchases", world, request);
        if (AnswersAsScripted(script)) return Scripted::AnswerOf(script, "{}");
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        if (!HasTexts(body, {"productId", "storeProductId"}) ||
            (body.contains("receipt") && !body["receipt"].is_string()) ||
            (body.contains("signature") && !body["signature"].is_string())) {
            return Response::Json(603, R"({"error":"invalid receipt"})");
        }
        // Handlers run one at a time on the server's thread.
        static std::map<std::string, std::set<std::string>> validated;
        if (body.contains("receipt") &&
            !validated[world].insert(body["receipt"].get<std::string>()).second) {
            return Response::Json(604, R"({"error":"receipt already processed"})");
        }
        return Scripted::AnswerOf(script, "{}");
    }};

const RouteRegistration trades{
    "POST", "/pf/:world/games/:game/users/:user/trades", [](const Request& request) {
        auto& script = Scripted::Journal("trades", request.pathParams.at("world"), request);
        if (AnswersAsScripted(script)) return Scripted::AnswerOf(script, "{}");
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        if (!HasTexts(body, {"productId", "paymentMethodId"}))
            return Response::Json(602, R"({"error":"product not found"})");
        return Scripted::AnswerOf(script, "{}");
    }};

}  // namespace
}  // namespace Norvale::TestBackend

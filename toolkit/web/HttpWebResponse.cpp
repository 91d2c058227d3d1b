/*
 * Builds the immutable record behind a web response and reads its body as JSON on request. The
 * enum constructor converts its status and hands over to the integer one, so the record is made in
 * one place. Both JSON readers parse the text anew at each call and check the root's kind before
 * unwrapping it.
 */
#include "toolkit/web/HttpWebResponse.h"

#include "core/json/JsonText.h"

namespace Norvale::Web::Client {

HttpWebResponse::HttpWebResponse(std::int32_t statusCode,
                                 Functional::Maybe::Maybe<std::string> body,
                                 Functional::Maybe::Maybe<Bytes> rawData,
                                 std::shared_ptr<const TextMap> headers)
    : data_(std::make_shared<const Data>(
          Data{statusCode, std::move(body), std::move(rawData), std::move(headers)})) {}

HttpWebResponse::HttpWebResponse(HttpStatusCode statusCode,
                                 Functional::Maybe::Maybe<std::string> body,
                                 Functional::Maybe::Maybe<Bytes> rawData,
                                 std::shared_ptr<const TextMap> headers)
    : HttpWebResponse(static_cast<std::int32_t>(statusCode), std::move(body), std::move(rawData),
                      std::move(headers)) {}

namespace {

// An absent body is parsed as empty text, so it fails in the parser instead of passing for a root
// of the wrong kind.
Json::JsonValue ParseBody(const Functional::Maybe::Maybe<std::string>& body) {
    return Json::ParseText(body.HasValue() ? std::string_view(body.Value()) : std::string_view());
}

}  // namespace

Functional::Maybe::Maybe<Json::JsonObject> HttpWebResponse::BodyAsJsonObject() const {
    const Json::JsonValue root = ParseBody(Body());
    if (root.Kind() != Json::JsonKind::Object) return Functional::Maybe::Nothing;
    return Functional::Maybe::ToMaybe(Json::JsonObject::CreateFrom(root.AsObject()));
}

Functional::Maybe::Maybe<Json::JsonArray<Json::JsonObject>> HttpWebResponse::BodyAsJsonArray()
    const {
    const Json::JsonValue root = ParseBody(Body());
    // A body of {} gives Nothing here, while [] gives an array without elements.
    if (root.Kind() != Json::JsonKind::Array) return Functional::Maybe::Nothing;
    return Functional::Maybe::ToMaybe(Json::JsonArray<Json::JsonObject>(root.AsArray()));
}

}  // namespace Norvale::Web::Client

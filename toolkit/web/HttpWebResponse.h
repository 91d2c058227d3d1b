#pragma once
// One answer of the web client: status, body as text and as bytes, and the response headers.
// Read-only once made; copies share one immutable record, so passing a response along a stream
// copies no body.

#include "core/json/JsonArray.h"
#include "core/json/JsonObject.h"
#include "core/maybe/Maybe.h"
#include "toolkit/web/Bytes.h"
#include "toolkit/web/HttpStatusCode.h"
#include "toolkit/web/TextMap.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Norvale::Web::Client {

class HttpWebResponse {
  public:
    // `headers` may be null: the answer reported no header map.
    HttpWebResponse(std::int32_t statusCode, Functional::Maybe::Maybe<std::string> body,
                    Functional::Maybe::Maybe<Bytes> rawData,
                    std::shared_ptr<const TextMap> headers);
    HttpWebResponse(HttpStatusCode statusCode, Functional::Maybe::Maybe<std::string> body,
                    Functional::Maybe::Maybe<Bytes> rawData,
                    std::shared_ptr<const TextMap> headers);

    std::int32_t StatusCode() const { return data_->statusCode; }
    const Functional::Maybe::Maybe<std::string>& Body() const { return data_->body; }
    const Functional::Maybe::Maybe<Bytes>& RawData() const { return data_->rawData; }
    // Null when absent.
    const std::shared_ptr<const TextMap>& Headers() const { return data_->headers; }

    // The body as a JSON object; Nothing when its root is of another kind. Throws the JSON
    // reader's failure for a body that is not JSON (an absent or empty one included).
    Functional::Maybe::Maybe<Json::JsonObject> BodyAsJsonObject() const;
    // The same for an array root, its elements read as objects.
    Functional::Maybe::Maybe<Json::JsonArray<Json::JsonObject>> BodyAsJsonArray() const;

  private:
    struct Data {
        std::int32_t statusCode;
        Functional::Maybe::Maybe<std::string> body;
        Functional::Maybe::Maybe<Bytes> rawData;
        std::shared_ptr<const TextMap> headers;
    };
    std::shared_ptr<const Data> data_;
};

}  // namespace Norvale::Web::Client

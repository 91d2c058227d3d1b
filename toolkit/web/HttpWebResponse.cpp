#include "toolkit/web/HttpWebResponse.h"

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

}  // namespace Norvale::Web::Client

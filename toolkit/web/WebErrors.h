#pragma once
// The failures every caller of the web client sees. A send delivers them as its stream's error.
//   HttpWebResponseError            an answer with a status of 400 or more
//   NetworkException                the exchange itself failed (no connection, time-out, TLS...)
//   NetworkNotReachable             the device reports no internet
//   HttpMethodNotSupportedException a method the client cannot send (Patch)
//   PathParamInUrlNotFoundException a path parameter the URL template does not hold

#include "core/maybe/Maybe.h"
#include "platform_if/runtime/Exceptions.h"
#include "toolkit/web/Bytes.h"
#include "toolkit/web/HttpMethod.h"
#include "toolkit/web/TextMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Web::Client::Error {

class HttpWebResponseError : public System::Exception {
  public:
    // A null `responseHeaders` becomes an empty map. `secrets`: the values of the request that
    // no log line may show (RequestLog::SecretValuesOf).
    HttpWebResponseError(std::int32_t statusCode, Functional::Maybe::Maybe<std::string> body,
                         Functional::Maybe::Maybe<Bytes> rawBody,
                         std::shared_ptr<const TextMap> responseHeaders,
                         std::vector<std::string> secrets = {});

    std::int32_t StatusCode() const { return statusCode_; }
    const Functional::Maybe::Maybe<std::string>& Body() const { return body_; }
    const Functional::Maybe::Maybe<Bytes>& RawBody() const { return rawBody_; }
    const TextMap& ResponseHeaders() const { return *responseHeaders_; }
    // The body as a log line may show it (RequestLog::LoggedText); "" without one.
    std::string LoggedBody() const;

  private:
    std::int32_t statusCode_;
    Functional::Maybe::Maybe<std::string> body_;
    Functional::Maybe::Maybe<Bytes> rawBody_;
    std::shared_ptr<const TextMap> responseHeaders_;
    std::vector<std::string> secrets_;
};

class NetworkException : public System::Exception {
  public:
    // `description`: the HTTP client's error text.
    explicit NetworkException(std::string description);
    const std::string& Description() const { return description_; }

  private:
    std::string description_;
};

class HttpMethodNotSupportedException : public System::Exception {
  public:
    explicit HttpMethodNotSupportedException(Methods::HttpMethod method);
};

}  // namespace Norvale::Web::Client::Error

namespace Norvale::Web::Client {

class NetworkNotReachable : public System::Exception {
  public:
    NetworkNotReachable();
};

class PathParamInUrlNotFoundException : public System::Exception {
  public:
    explicit PathParamInUrlNotFoundException(const std::string& key);
};

}  // namespace Norvale::Web::Client

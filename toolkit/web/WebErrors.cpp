/*
 * Builds the web client's exceptions: each constructor hands System::Exception a fixed or
 * assembled message, and some keep details in members that their accessors expose. The message of
 * the response error names only its type, so the status, body and headers have to be read from the
 * object. LoggedBody passes the body and the request's secret values together to RequestLog, which
 * decides what a log line shows.
 */
#include "toolkit/web/WebErrors.h"

#include "toolkit/web/RequestLog.h"

namespace Norvale::Web::Client::Error {

// The header pointer is never stored as null, because ResponseHeaders() dereferences it without a
// check.
HttpWebResponseError::HttpWebResponseError(std::int32_t statusCode,
                                           Functional::Maybe::Maybe<std::string> body,
                                           Functional::Maybe::Maybe<Bytes> rawBody,
                                           std::shared_ptr<const TextMap> responseHeaders,
                                           std::vector<std::string> secrets)
    : System::Exception(
          "Exception of type 'Norvale.Web.Client.Error.HttpWebResponseError' was thrown."),
      statusCode_(statusCode),
      body_(std::move(body)),
      rawBody_(std::move(rawBody)),
      responseHeaders_(responseHeaders ? std::move(responseHeaders)
                                       : std::make_shared<const TextMap>()),
      secrets_(std::move(secrets)) {}

std::string HttpWebResponseError::LoggedBody() const {
    return body_.HasValue() ? RequestLog::LoggedText(body_.Value(), secrets_) : std::string();
}

// The description is not part of what(), so a handler that logs only what() loses the cause of the
// failure.
NetworkException::NetworkException(std::string description)
    : System::Exception(
          "Exception of type 'Norvale.Web.Client.Error.NetworkException' was thrown."),
      description_(std::move(description)) {}

HttpMethodNotSupportedException::HttpMethodNotSupportedException(Methods::HttpMethod method)
    : System::Exception("HttpMethod: " + Methods::ToString(method) +
                        " is not supported by the client.") {}

}  // namespace Norvale::Web::Client::Error

namespace Norvale::Web::Client {

NetworkNotReachable::NetworkNotReachable()
    : System::Exception("Network unreachable, check the internet connection.") {}

PathParamInUrlNotFoundException::PathParamInUrlNotFoundException(const std::string& key)
    : System::Exception("Param: " + key + " is not present in the url") {}

}  // namespace Norvale::Web::Client

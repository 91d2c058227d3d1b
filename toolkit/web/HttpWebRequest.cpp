/*
 * Builds a web request step by step and sends it. A step returns a copy of the request, which
 * shares the query, header and path maps until a step gives it a map of its own; some steps also
 * write to the request they are called on. Sending stores the body, takes a copy and returns a
 * stream that works on subscription: request proxy, service, response proxy, then the status check
 * that turns 400 and above into a failure.
 */
#include "toolkit/web/HttpWebRequest.h"

#include "core/json/JsonObject.h"
#include "core/json/Uri.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/runtime/FalseWarnings.h"
#include "platform_if/rx/Sources.h"
#include "toolkit/web/RequestLog.h"
#include "toolkit/web/StringExtensions.h"
#include "toolkit/web/WebErrors.h"

#include <optional>
#include <span>

namespace Norvale::Web::Client {
namespace {

using Functional::Maybe::ToMaybe;
using Methods::HttpMethod;
using Utilities::StringExtensions::SafeReplace;

// The first value of `source`, or `fallback` when it completes without one.
template <class T>
Reactive::Observable<T> FirstOr(const Reactive::Observable<T>& source, T fallback) {
    // Wrapping the value in an optional lets an empty one stand for "completed without a value",
    // so no value of T has to be reserved for that. A failure of the source is not replaced by the
    // fallback.
    auto first = source.Take(1).Select([](const T& value) { return std::optional<T>(value); });
    // GCC 12 at -O2 with AddressSanitizer takes the moved payload of this empty optional for an
    // unset value (a false -Wmaybe-uninitialized): an empty optional's payload is never read.
    NORVALE_FALSE_GCC_WARNING_BEGIN("-Wmaybe-uninitialized")
    auto orNothing = first.DefaultIfEmpty(std::optional<T>());
    NORVALE_FALSE_GCC_WARNING_END
    return orNothing.Select([fallback = std::move(fallback)](const std::optional<T>& value) {
        return value ? *value : fallback;
    });
}

Reactive::Observable<HttpWebResponse> CheckStatus(const HttpWebResponse& response,
                                                  const TextMap& requestHeaders) {
    // 399 still passes as a response and 400 is the first status to fail. The error takes along
    // the body, raw data and headers, so a handler can read the server's answer, and also what
    // SecretValuesOf finds in the request's headers.
    if (response.StatusCode() < 400) return Reactive::Return(response);
    return Reactive::Throw<HttpWebResponse>(Error::HttpWebResponseError(
        response.StatusCode(), response.Body(), response.RawData(), response.Headers(),
        RequestLog::SecretValuesOf(requestHeaders)));
}

}  // namespace

HttpWebRequest::HttpWebRequest(Token, std::string uri,
                               std::shared_ptr<IRequestService> requestService)
    : uri_(std::move(uri)),
      requestService_(std::move(requestService)),
      queryParams_(std::make_shared<TextMap>()),
      headers_(std::make_shared<TextMap>()),
      pathParams_(std::make_shared<TextMap>()) {}

HttpWebRequestPtr HttpWebRequest::Create(std::string uri,
                                         std::shared_ptr<IRequestService> requestService,
                                         HttpMethod method) {
    // Method returns a second copy; the first object is dropped and its maps live on in the copy.
    return std::make_shared<HttpWebRequest>(Token{}, std::move(uri), std::move(requestService))
        ->Method(method);
}

HttpWebRequestPtr HttpWebRequest::Get(std::string uri,
                                      std::shared_ptr<IRequestService> requestService) {
    return Create(std::move(uri), std::move(requestService), HttpMethod::Get);
}

HttpWebRequestPtr HttpWebRequest::Post(std::string uri,
                                       std::shared_ptr<IRequestService> requestService) {
    return Create(std::move(uri), std::move(requestService), HttpMethod::Post);
}

HttpWebRequestPtr HttpWebRequest::Put(std::string uri,
                                      std::shared_ptr<IRequestService> requestService) {
    return Create(std::move(uri), std::move(requestService), HttpMethod::Put);
}

HttpWebRequestPtr HttpWebRequest::Delete(std::string uri,
                                         std::shared_ptr<IRequestService> requestService) {
    return Create(std::move(uri), std::move(requestService), HttpMethod::Delete);
}

std::shared_ptr<HttpWebRequest> HttpWebRequest::Copy() const {
    return std::make_shared<HttpWebRequest>(Token{}, *this);
}

// Path parameters are filled in here, on each call, so uri_ keeps its placeholders. A leading ':'
// is cut from the key, so ":id" is replaced as "id", and the value is escaped before it goes in.
// Each replacement works on the result of the one before.
std::string HttpWebRequest::GetUrl() const {
    std::string url = uri_;
    for (const auto& [key, value] : *pathParams_) {
        const std::string_view name =
            !key.empty() && key.front() == ':' ? std::string_view(key).substr(1) : key;
        url = SafeReplace(url, name, Json::UriText::EscapeDataString(value), true);
    }
    return url;
}

std::string HttpWebRequest::GetAbsUrl() const {
    // An empty map has no first entry to dereference for the span below. The span also relies on
    // the map keeping its entries contiguous in memory.
    if (queryParams_->Empty()) return GetUrl();
    return Json::UriText::AppendQuery(GetUrl(),
                                      std::span(&*queryParams_->begin(), queryParams_->Count()));
}

HttpWebRequestPtr HttpWebRequest::Url(std::string uri) {
    // Changes this request too, not just the returned copy. Path parameters already set are kept
    // and apply to the new address.
    uri_ = std::move(uri);
    return Copy();
}

HttpWebRequestPtr HttpWebRequest::Method(HttpMethod method) {
    auto next = Copy();
    next->method_ = method;
    return next;
}

HttpWebRequestPtr HttpWebRequest::AddBearerAuthentication(const std::string& token) {
    // Goes through the single-header step, so this request's header map receives the token as
    // well.
    return PutHeaders("Authorization", "Bearer " + token);
}

HttpWebRequestPtr HttpWebRequest::AddQueryParam(std::string paramName, std::string paramValue) {
    // Written to the current map first, so this request and those sharing the map see the
    // parameter. The returned request then gets its own map, and later additions to it stay there.
    queryParams_->Set(std::move(paramName), std::move(paramValue));
    auto next = Copy();
    next->queryParams_ = std::make_shared<TextMap>(*queryParams_);
    return next;
}

HttpWebRequestPtr HttpWebRequest::ReplacePathParam(const std::string& key, std::string value) {
    // Looks in the raw uri_, before any replacement, and throws before the map is touched. The key
    // must therefore appear as written, including a ':' if it has one.
    if (uri_.find(key) == std::string::npos) throw PathParamInUrlNotFoundException(key);
    pathParams_->Set(key, std::move(value));
    auto next = Copy();
    next->pathParams_ = std::make_shared<TextMap>(*pathParams_);
    return next;
}

HttpWebRequestPtr HttpWebRequest::MaxResponseBytes(std::size_t bytes) {
    auto next = Copy();
    next->maxResponseBytes_ = bytes;
    return next;
}

HttpWebRequestPtr HttpWebRequest::Timeout(int timeoutSeconds) {
    // Checked before copying; 0 is accepted and means no time-out.
    if (timeoutSeconds < 0) {
        throw System::ArgumentOutOfRangeException(
            "timeoutSeconds", "A time-out is whole seconds, 0 for none; it cannot be negative.");
    }
    auto next = Copy();
    next->timeoutSeconds_ = timeoutSeconds;
    return next;
}

HttpWebRequestPtr HttpWebRequest::PutHeaders(std::string name, std::string value) {
    // Like AddQueryParam, writes to the shared map before the returned request receives a separate
    // one.
    headers_->Set(std::move(name), std::move(value));
    auto next = Copy();
    next->headers_ = std::make_shared<TextMap>(*headers_);
    return next;
}

HttpWebRequestPtr HttpWebRequest::PutHeaders(const TextMap& headers) {
    // Unlike the single-header step, merges into a new map, so this request keeps its headers
    // unchanged.
    auto merged = std::make_shared<TextMap>(*headers_);
    for (const auto& [name, value] : headers) merged->Set(name, value);
    auto next = Copy();
    next->headers_ = std::move(merged);
    return next;
}

HttpWebRequestPtr HttpWebRequest::UseHttpContinue() {
    auto next = Copy();
    next->useHttpContinue_ = true;
    return next;
}

Reactive::Observable<HttpWebResponse> HttpWebRequest::Send() {
    return SendJson(std::string());
}

Reactive::Observable<HttpWebResponse> HttpWebRequest::Send(const Json::JsonObject& jsonObject) {
    return SendJson(jsonObject.ToString());
}

Reactive::Observable<HttpWebResponse> HttpWebRequest::Send(std::string json) {
    return SendJson(std::move(json));
}

Reactive::Observable<HttpWebResponse> HttpWebRequest::SendJsonObject(
    const Json::JsonObject& jsonObject) {
    return Send(jsonObject);
}

Reactive::Observable<HttpWebResponse> HttpWebRequest::SendJson(std::string json) {
    // The body is stored on this request as well, so GetBody shows it here and in later copies.
    body_ = ToMaybe(std::move(json));
    // The stream works on this copy, so later changes to this request's plain fields do not reach
    // it; the three maps remain shared.
    const std::shared_ptr<HttpWebRequest> copy = Copy();
    // Proxies and service run anew for each subscription. The captured pointer keeps the copy
    // alive until then.
    return Reactive::Defer([copy] {
        // Typed as the interface pointer so that FirstOr and Return yield the same stream type in
        // both branches.
        const HttpWebRequestPtr asSent = copy;
        const auto toSend = copy->requestProxy_
                                ? FirstOr(copy->requestProxy_->Proxy(asSent), asSent)
                                : Reactive::Return(asSent);
        return toSend.SelectMany([copy](const HttpWebRequestPtr& request) {
            // The request proxy may have substituted another request, but the service and response
            // proxy still come from the copy.
            return copy->requestService_->Execute(request).SelectMany(
                [copy, request](const HttpWebResponse& response) {
                    const auto answer =
                        copy->responseProxy_
                            ? FirstOr(copy->responseProxy_->Proxy(request, response), response)
                            : Reactive::Return(response);
                    return answer.SelectMany([request](const HttpWebResponse& checked) {
                        // Runs after the response proxy, so a proxy can replace a failing answer
                        // before it becomes an error. The headers are those of the request
                        // actually executed.
                        return CheckStatus(checked, *request->GetHeaders());
                    });
                });
        });
    });
}

HttpWebRequestPtr HttpWebRequest::SetRequestProxy(std::shared_ptr<IRequestProxy> requestProxy) {
    auto next = Copy();
    next->requestProxy_ = std::move(requestProxy);
    return next;
}

HttpWebRequestPtr HttpWebRequest::SetResponseProxy(std::shared_ptr<IResponseProxy> responseProxy) {
    auto next = Copy();
    next->responseProxy_ = std::move(responseProxy);
    return next;
}

}  // namespace Norvale::Web::Client

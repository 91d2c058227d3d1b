#pragma once
// The web client's request builder. Most steps return a new request and leave the receiver as it
// was; PutHeaders(name, value), AddQueryParam, ReplacePathParam and AddBearerAuthentication also
// set the entry in the receiver's own map, Url also changes the receiver's URL, and every send
// sets the receiver's body. Requests made from one another share their maps as each step says.
//
//   auto response = client->Get("https://host/users/:userId")
//                       ->ReplacePathParam("userId", "42")
//                       ->PutHeaders("X-Accept-Version", "2")
//                       ->Send();  // one HttpWebResponse with a status below 400, or a failure

#include "core/json/JsonArray.h"
#include "core/json/JsonObject.h"
#include "core/maybe/Maybe.h"
#include "platform_if/rx/Observable.h"
#include "toolkit/web/HttpMethod.h"
#include "toolkit/web/HttpWebResponse.h"
#include "toolkit/web/TextMap.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Norvale::Web::Client {

class IHttpWebRequest;
class IRequestProxy;
class IResponseProxy;
using HttpWebRequestPtr = std::shared_ptr<IHttpWebRequest>;

class IHttpWebRequest {
  public:
    virtual ~IHttpWebRequest() = default;

    // The URL template with its path parameters put in, each value percent-encoded.
    virtual std::string GetUrl() const = 0;
    // GetUrl() with the query, keys and values percent-encoded.
    virtual std::string GetAbsUrl() const = 0;
    virtual const TextMapPtr& GetPathParams() const = 0;
    // Absent until a send sets it.
    virtual const Functional::Maybe::Maybe<std::string>& GetBody() const = 0;
    virtual Methods::HttpMethod GetMethod() const = 0;
    virtual int GetTimeout() const = 0;
    virtual const TextMapPtr& GetHeaders() const = 0;
    virtual const TextMapPtr& GetQueryParams() const = 0;
    virtual bool GetUseHttpContinue() const = 0;
    // The most body bytes the answer may have; 0 leaves it to the platform client's own limit.
    virtual std::size_t GetMaxResponseBytes() const = 0;

    virtual HttpWebRequestPtr Url(std::string uri) = 0;
    virtual HttpWebRequestPtr Method(Methods::HttpMethod method) = 0;
    virtual HttpWebRequestPtr AddBearerAuthentication(const std::string& token) = 0;
    virtual HttpWebRequestPtr AddQueryParam(std::string paramName, std::string paramValue) = 0;
    // Throws PathParamInUrlNotFoundException at once when the URL template lacks `key`.
    virtual HttpWebRequestPtr ReplacePathParam(const std::string& key, std::string value) = 0;
    // Whole seconds, 0 for no limit. Throws ArgumentOutOfRangeException for a negative value.
    virtual HttpWebRequestPtr Timeout(int timeoutSeconds) = 0;
    virtual HttpWebRequestPtr PutHeaders(std::string name, std::string value) = 0;
    virtual HttpWebRequestPtr PutHeaders(const TextMap& headers) = 0;
    virtual HttpWebRequestPtr UseHttpContinue() = 0;
    // An answer whose body would pass `bytes` fails as a network error before more of it is read;
    // the platform client's own limit holds when it is lower.
    virtual HttpWebRequestPtr MaxResponseBytes(std::size_t bytes) = 0;

    virtual Reactive::Observable<HttpWebResponse> Send() = 0;
    virtual Reactive::Observable<HttpWebResponse> Send(const Json::JsonObject& jsonObject) = 0;
    virtual Reactive::Observable<HttpWebResponse> Send(std::string json) = 0;
    virtual Reactive::Observable<HttpWebResponse> SendJsonObject(
        const Json::JsonObject& jsonObject) = 0;
    // Sets the receiver's body to `json`; each subscription to the result sends the request.
    virtual Reactive::Observable<HttpWebResponse> SendJson(std::string json) = 0;
    // A JSON array of any element type is sent as its JSON text.
    template <class T>
    Reactive::Observable<HttpWebResponse> Send(const Json::JsonArray<T>& jsonArray) {
        return Send(jsonArray.ToString());
    }
    template <class T>
    Reactive::Observable<HttpWebResponse> SendJsonArray(const Json::JsonArray<T>& jsonArray) {
        return SendJson(jsonArray.ToString());
    }

    virtual HttpWebRequestPtr SetRequestProxy(std::shared_ptr<IRequestProxy> requestProxy) = 0;
    virtual HttpWebRequestPtr SetResponseProxy(std::shared_ptr<IResponseProxy> responseProxy) = 0;
};

// Sends a request and yields one response, whatever its status (the request checks it).
class IRequestService {
  public:
    virtual ~IRequestService() = default;
    virtual Reactive::Observable<HttpWebResponse> Execute(
        const HttpWebRequestPtr& httpWebRequest) = 0;
};

// Yields the request to send instead; an empty stream keeps the request as it is.
class IRequestProxy {
  public:
    virtual ~IRequestProxy() = default;
    virtual Reactive::Observable<HttpWebRequestPtr> Proxy(const HttpWebRequestPtr& request) = 0;
};

// Yields the response to use instead; an empty stream keeps the response as it is.
class IResponseProxy {
  public:
    virtual ~IResponseProxy() = default;
    virtual Reactive::Observable<HttpWebResponse> Proxy(const HttpWebRequestPtr& request,
                                                        const HttpWebResponse& response) = 0;
};

}  // namespace Norvale::Web::Client

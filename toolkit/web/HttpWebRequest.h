/*
 * Holds the state of one web request and declares the steps that derive further requests from it.
 * Copies are shallow: they point to the same maps, service and proxies, so a write to a shared map
 * is seen by the requests that hold it. The service and the proxies receive a request through its
 * interface and read it with the getters.
 */
#pragma once
// The request builder of the web client (see IHttpWebRequest). Requests are made by Get, Post, Put
// and Delete; every step copies the fields it does not set, sharing or copying the three maps as
// the step says.

#include "toolkit/web/IHttpWebRequest.h"

#include <memory>
#include <string>

namespace Norvale::Web::Client {

class HttpWebRequest final : public IHttpWebRequest {
    // Private, so outside code cannot name it, while the constructors taking it can stay public as
    // make_shared requires.
    struct Token {};

  public:
    static HttpWebRequestPtr Get(std::string uri, std::shared_ptr<IRequestService> requestService);
    static HttpWebRequestPtr Post(std::string uri, std::shared_ptr<IRequestService> requestService);
    static HttpWebRequestPtr Put(std::string uri, std::shared_ptr<IRequestService> requestService);
    static HttpWebRequestPtr Delete(std::string uri,
                                    std::shared_ptr<IRequestService> requestService);

    HttpWebRequest(Token, std::string uri, std::shared_ptr<IRequestService> requestService);
    // Gives make_shared a way to the private copy constructor; used by Copy.
    HttpWebRequest(Token, const HttpWebRequest& other) : HttpWebRequest(other) {}

    std::string GetUrl() const override;
    std::string GetAbsUrl() const override;
    // Returns the shared map itself, not a copy, so a caller that keeps the pointer sees later
    // writes to it.
    const TextMapPtr& GetPathParams() const override { return pathParams_; }
    const Functional::Maybe::Maybe<std::string>& GetBody() const override { return body_; }
    Methods::HttpMethod GetMethod() const override { return method_; }
    int GetTimeout() const override { return timeoutSeconds_; }
    const TextMapPtr& GetHeaders() const override { return headers_; }
    const TextMapPtr& GetQueryParams() const override { return queryParams_; }
    bool GetUseHttpContinue() const override { return useHttpContinue_; }
    // This class just stores the limit and hands it out; nothing here enforces it.
    std::size_t GetMaxResponseBytes() const override { return maxResponseBytes_; }

    HttpWebRequestPtr Url(std::string uri) override;
    HttpWebRequestPtr Method(Methods::HttpMethod method) override;
    HttpWebRequestPtr AddBearerAuthentication(const std::string& token) override;
    HttpWebRequestPtr AddQueryParam(std::string paramName, std::string paramValue) override;
    HttpWebRequestPtr ReplacePathParam(const std::string& key, std::string value) override;
    HttpWebRequestPtr Timeout(int timeoutSeconds) override;
    HttpWebRequestPtr PutHeaders(std::string name, std::string value) override;
    HttpWebRequestPtr PutHeaders(const TextMap& headers) override;
    HttpWebRequestPtr UseHttpContinue() override;
    HttpWebRequestPtr MaxResponseBytes(std::size_t bytes) override;

    using IHttpWebRequest::Send;
    // The using-declaration keeps the base class's other Send overloads visible, which these
    // declarations would otherwise hide.
    Reactive::Observable<HttpWebResponse> Send() override;
    Reactive::Observable<HttpWebResponse> Send(const Json::JsonObject& jsonObject) override;
    Reactive::Observable<HttpWebResponse> Send(std::string json) override;
    Reactive::Observable<HttpWebResponse> SendJsonObject(
        const Json::JsonObject& jsonObject) override;
    Reactive::Observable<HttpWebResponse> SendJson(std::string json) override;

    HttpWebRequestPtr SetRequestProxy(std::shared_ptr<IRequestProxy> requestProxy) override;
    HttpWebRequestPtr SetResponseProxy(std::shared_ptr<IResponseProxy> responseProxy) override;

  private:
    // Copies member by member, so the pointers are duplicated and not the maps behind them. A step
    // that must not share a map has to replace the pointer in its copy.
    HttpWebRequest(const HttpWebRequest&) = default;
    std::shared_ptr<HttpWebRequest> Copy() const;
    static HttpWebRequestPtr Create(std::string uri,
                                    std::shared_ptr<IRequestService> requestService,
                                    Methods::HttpMethod method);

    std::string uri_;
    // Called without a null check when a sent stream is subscribed to, so it must be set by then.
    std::shared_ptr<IRequestService> requestService_;
    // The three maps are created by the constructor and replaced only by new ones, so they are
    // never null.
    TextMapPtr queryParams_;
    TextMapPtr headers_;
    TextMapPtr pathParams_;
    // Filled by SendJson, which the sending methods here all reach.
    Functional::Maybe::Maybe<std::string> body_;
    bool useHttpContinue_ = false;
    // Null means no proxy: the request, or for the next field the response, goes on unchanged.
    std::shared_ptr<IRequestProxy> requestProxy_;
    std::shared_ptr<IResponseProxy> responseProxy_;
    Methods::HttpMethod method_ = Methods::HttpMethod::Get;
    // In seconds; applies until Timeout sets another value.
    int timeoutSeconds_ = 10;
    std::size_t maxResponseBytes_ = 0;
};

}  // namespace Norvale::Web::Client

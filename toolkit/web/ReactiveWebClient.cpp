/*
 * Turns a method and a URI into a configured request builder. The setters only store shared
 * pointers; Request reads them when Get, Post, Delete or Put is called and gives each request its
 * own transport service with the logger and schedulers of that moment. A setting changed later
 * therefore leaves requests already handed out as they were.
 */
#include "toolkit/web/ReactiveWebClient.h"

#include "toolkit/web/HttpWebRequest.h"
#include "toolkit/web/VantaWebRequestService.h"

namespace Norvale::Web::Client {

// Token is private and cannot be named outside the class, so callers come through here while
// make_shared still finds a public constructor.
std::shared_ptr<ReactiveWebClient> ReactiveWebClient::Create() {
    return std::make_shared<ReactiveWebClient>(Token{}, nullptr);
}

// Replaces a null logger at once, whereas SetLogger stores what it is given, null included.
ReactiveWebClient::ReactiveWebClient(Token, std::shared_ptr<Loggers::ILogger> logger)
    : logger_(logger ? std::move(logger) : std::make_shared<Utilities::EmptyLogger>()) {}

void ReactiveWebClient::SetRequestProxy(std::shared_ptr<IRequestProxy> requestProxy) {
    requestProxy_ = std::move(requestProxy);
}

void ReactiveWebClient::SetResponseProxy(std::shared_ptr<IResponseProxy> responseProxy) {
    responseProxy_ = std::move(responseProxy);
}

void ReactiveWebClient::SetLogger(std::shared_ptr<Loggers::ILogger> logger) {
    logger_ = std::move(logger);
}

void ReactiveWebClient::SetMainThreadScheduler(Reactive::SchedulerPtr mainThreadScheduler) {
    mainThreadScheduler_ = std::move(mainThreadScheduler);
}

void ReactiveWebClient::SetAsyncThreadScheduler(Reactive::SchedulerPtr asyncScheduler) {
    asyncScheduler_ = std::move(asyncScheduler);
}

template <class Make>
HttpWebRequestPtr ReactiveWebClient::Request(const std::string& uri, Make make) {
    // A service per request, not one per client: this is what fixes the settings at creation.
    auto service =
        std::make_shared<VantaWebRequestService>(mainThreadScheduler_, asyncScheduler_, logger_);
    return make(uri, std::move(service))
        ->SetRequestProxy(requestProxy_)
        ->SetResponseProxy(responseProxy_);
}

HttpWebRequestPtr ReactiveWebClient::Get(const std::string& uri) {
    return Request(uri, &HttpWebRequest::Get);
}

HttpWebRequestPtr ReactiveWebClient::Post(const std::string& uri) {
    return Request(uri, &HttpWebRequest::Post);
}

HttpWebRequestPtr ReactiveWebClient::Delete(const std::string& uri) {
    return Request(uri, &HttpWebRequest::Delete);
}

HttpWebRequestPtr ReactiveWebClient::Put(const std::string& uri) {
    return Request(uri, &HttpWebRequest::Put);
}

}  // namespace Norvale::Web::Client

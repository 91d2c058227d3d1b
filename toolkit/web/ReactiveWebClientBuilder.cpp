/*
 * Gathers optional settings and applies them to a client that ReactiveWebClient::Create has
 * already given its defaults. The With methods can come in any order, and repeating one replaces
 * its earlier value.
 */
#include "toolkit/web/ReactiveWebClientBuilder.h"

namespace Norvale::Web::Client {

ReactiveWebClientBuilder& ReactiveWebClientBuilder::WithRequestProxy(
    std::shared_ptr<IRequestProxy> requestProxy) {
    requestProxy_ = std::move(requestProxy);
    return *this;
}

ReactiveWebClientBuilder& ReactiveWebClientBuilder::WithResponseProxy(
    std::shared_ptr<IResponseProxy> responseProxy) {
    responseProxy_ = std::move(responseProxy);
    return *this;
}

ReactiveWebClientBuilder& ReactiveWebClientBuilder::WithLogger(
    std::shared_ptr<Loggers::ILogger> logger) {
    logger_ = std::move(logger);
    return *this;
}

ReactiveWebClientBuilder& ReactiveWebClientBuilder::WithMainThreadScheduler(
    Reactive::SchedulerPtr mainThreadScheduler) {
    mainThreadScheduler_ = std::move(mainThreadScheduler);
    return *this;
}

ReactiveWebClientBuilder& ReactiveWebClientBuilder::WithAsyncThreadScheduler(
    Reactive::SchedulerPtr asyncScheduler) {
    asyncScheduler_ = std::move(asyncScheduler);
    return *this;
}

// Null counts as unset: WithLogger(nullptr) leaves the EmptyLogger from Create, which
// SetLogger(nullptr) would overwrite. The fields are copied, not moved, so a second Build gives
// another client that shares the same logger, proxies and schedulers.
std::shared_ptr<ReactiveWebClient> ReactiveWebClientBuilder::Build() const {
    auto client = ReactiveWebClient::Create();
    if (logger_) client->SetLogger(logger_);
    if (requestProxy_) client->SetRequestProxy(requestProxy_);
    if (responseProxy_) client->SetResponseProxy(responseProxy_);
    if (mainThreadScheduler_) client->SetMainThreadScheduler(mainThreadScheduler_);
    if (asyncScheduler_) client->SetAsyncThreadScheduler(asyncScheduler_);
    return client;
}

}  // namespace Norvale::Web::Client

#pragma once
// The program's HTTP client: hands out request builders whose sends are single-value streams of
// HttpWebResponse, delivered on the main thread. Settings are read when a request is created.
//
//   auto client = ReactiveWebClientBuilder::New().WithLogger(logger).Build();
//   client->Post("https://host/api/login")->Send(body).Subscribe(...);

#include "platform_if/rx/Scheduler.h"
#include "toolkit/web/IHttpWebRequest.h"
#include "toolkit/web/WebClientLogger.h"

#include <memory>
#include <string>

namespace Norvale::Web::Client {

class IWebClient {
  public:
    virtual ~IWebClient() = default;
    // For requests created afterwards.
    virtual void SetRequestProxy(std::shared_ptr<IRequestProxy> requestProxy) = 0;
    virtual void SetResponseProxy(std::shared_ptr<IResponseProxy> responseProxy) = 0;
    virtual HttpWebRequestPtr Get(const std::string& uri) = 0;
    virtual HttpWebRequestPtr Post(const std::string& uri) = 0;
    virtual HttpWebRequestPtr Delete(const std::string& uri) = 0;
    virtual HttpWebRequestPtr Put(const std::string& uri) = 0;
};

class ReactiveWebClient final : public IWebClient {
    struct Token {};

  public:
    // A client with an EmptyLogger, no proxies and the default schedulers.
    static std::shared_ptr<ReactiveWebClient> Create();

    ReactiveWebClient(Token, std::shared_ptr<Loggers::ILogger> logger);

    void SetRequestProxy(std::shared_ptr<IRequestProxy> requestProxy) override;
    void SetResponseProxy(std::shared_ptr<IResponseProxy> responseProxy) override;
    HttpWebRequestPtr Get(const std::string& uri) override;
    HttpWebRequestPtr Post(const std::string& uri) override;
    HttpWebRequestPtr Delete(const std::string& uri) override;
    HttpWebRequestPtr Put(const std::string& uri) override;

    // A null logger becomes a new EmptyLogger in the transports of later requests.
    void SetLogger(std::shared_ptr<Loggers::ILogger> logger);
    // A null scheduler stands for the facility's default.
    void SetMainThreadScheduler(Reactive::SchedulerPtr mainThreadScheduler);
    void SetAsyncThreadScheduler(Reactive::SchedulerPtr asyncScheduler);

    const std::shared_ptr<Loggers::ILogger>& Logger() const { return logger_; }
    const std::shared_ptr<IRequestProxy>& RequestProxy() const { return requestProxy_; }
    const std::shared_ptr<IResponseProxy>& ResponseProxy() const { return responseProxy_; }
    const Reactive::SchedulerPtr& MainThreadScheduler() const { return mainThreadScheduler_; }
    const Reactive::SchedulerPtr& AsyncScheduler() const { return asyncScheduler_; }

  private:
    template <class Make>
    HttpWebRequestPtr Request(const std::string& uri, Make make);

    std::shared_ptr<Loggers::ILogger> logger_;
    std::shared_ptr<IRequestProxy> requestProxy_;
    std::shared_ptr<IResponseProxy> responseProxy_;
    Reactive::SchedulerPtr mainThreadScheduler_;
    Reactive::SchedulerPtr asyncScheduler_;
};

}  // namespace Norvale::Web::Client

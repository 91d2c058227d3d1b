#pragma once
// The web client's transport: sends one request through the platform's HTTP client and yields one
// response whatever its status (the request checks the status). The request is built on the main
// thread, handed once through the asynchronous scheduler, then started and awaited one frame at a
// time on the main thread, where its result is delivered.

#include "platform_if/rx/Scheduler.h"
#include "toolkit/web/IHttpWebRequest.h"
#include "toolkit/web/WebClientLogger.h"

#include <memory>

namespace Norvale::Web::Client {

class VantaWebRequestService final : public IRequestService {
  public:
    // A null scheduler stands for the facility's default (main thread, thread pool), looked up
    // when a request is sent; a null logger becomes an EmptyLogger.
    VantaWebRequestService(Reactive::SchedulerPtr mainThreadScheduler,
                           Reactive::SchedulerPtr asyncScheduler,
                           std::shared_ptr<Loggers::ILogger> logger);

    Reactive::Observable<HttpWebResponse> Execute(const HttpWebRequestPtr& restRequest) override;

  private:
    Reactive::SchedulerPtr mainThreadScheduler_;
    Reactive::SchedulerPtr asyncScheduler_;
    std::shared_ptr<Loggers::ILogger> logger_;
};

}  // namespace Norvale::Web::Client

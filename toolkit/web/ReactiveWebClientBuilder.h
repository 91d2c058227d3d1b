/*
 * Holds each setting as a shared pointer until Build hands the ones that are set to a fresh
 * client.
 */
#pragma once
// Builds a ReactiveWebClient: every setter returns the same builder; values left unset keep the
// client's defaults.

#include "toolkit/web/ReactiveWebClient.h"

#include <memory>

namespace Norvale::Web::Client {

class ReactiveWebClientBuilder {
  public:
    // Returns the builder by value, while the With methods return a reference to it. A chain that
    // starts here must reach Build within the same full expression; a reference saved from it
    // would outlive the temporary. To keep a builder, name it first.
    static ReactiveWebClientBuilder New() { return {}; }

    ReactiveWebClientBuilder& WithRequestProxy(std::shared_ptr<IRequestProxy> requestProxy);
    ReactiveWebClientBuilder& WithResponseProxy(std::shared_ptr<IResponseProxy> responseProxy);
    ReactiveWebClientBuilder& WithLogger(std::shared_ptr<Loggers::ILogger> logger);
    ReactiveWebClientBuilder& WithMainThreadScheduler(Reactive::SchedulerPtr mainThreadScheduler);
    ReactiveWebClientBuilder& WithAsyncThreadScheduler(Reactive::SchedulerPtr asyncScheduler);

    std::shared_ptr<ReactiveWebClient> Build() const;

  private:
    std::shared_ptr<Loggers::ILogger> logger_;
    std::shared_ptr<IRequestProxy> requestProxy_;
    std::shared_ptr<IResponseProxy> responseProxy_;
    Reactive::SchedulerPtr mainThreadScheduler_;
    Reactive::SchedulerPtr asyncScheduler_;
};

}  // namespace Norvale::Web::Client

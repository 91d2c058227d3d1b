#pragma once

#include "platform_if/rx/Scheduler.h"
#include "toolkit/web/validator/WWWClient.h"

namespace Com::Norvale::Infrastructure {

// Posts {"phrase": ..., "criteria": [...]} as UTF-8 JSON through the facility's web-request
// source; a post without an answer 5 s after the subscription, as the scheduler measures it,
// fails with System::TimeoutException.
class BlacklistWordValidatorWWWClient final : public WWWClient {
  public:
    static constexpr const char* RequestPhraseField = "phrase";
    static constexpr const char* RequestCriteriaField = "criteria";
    static constexpr const char* RequestContentTypeHeader = "Content-Type";
    static constexpr const char* RequestApplicationJsonContentType = "application/json";
    static constexpr Reactive::Duration Timeout = std::chrono::seconds(5);

    explicit BlacklistWordValidatorWWWClient(Reactive::SchedulerPtr scheduler);

    Reactive::Observable<std::string> Post(
        const std::string& url,
        const BlacklistValidator::Domain::ValidationRequest& request) const override;

    // The request body as JSON text.
    static std::string Body(const BlacklistValidator::Domain::ValidationRequest& request);

    const Reactive::SchedulerPtr& Scheduler() const { return scheduler_; }

  private:
    Reactive::SchedulerPtr scheduler_;
};

}  // namespace Com::Norvale::Infrastructure

/*
 * Turns a validation request into a JSON post and yields the answer's text. The body is built when
 * Post is called, not at subscription, so criteria added to the request afterwards are not sent.
 */
#include "toolkit/web/validator/BlacklistWordValidatorWWWClient.h"

#include "platform_if/http/ObservableWww.h"

#include <nlohmann/json.hpp>

namespace Com::Norvale::Infrastructure {

using BlacklistValidator::Domain::ValidationRequest;

BlacklistWordValidatorWWWClient::BlacklistWordValidatorWWWClient(Reactive::SchedulerPtr scheduler)
    : scheduler_(std::move(scheduler)) {}

std::string BlacklistWordValidatorWWWClient::Body(const ValidationRequest& request) {
    auto criteria = nlohmann::json::array();
    for (const auto criterion : request.GetCriteriaTypes()) {
        // WireName throws for a value outside the enum; Body is not wrapped here, so that
        // exception leaves Post itself instead of arriving through the stream.
        criteria.push_back(ValidationRequest::WireName(criterion));
    }
    // A phrase that is not valid UTF-8 has its bad bytes replaced rather than failing the post.
    return nlohmann::json{{RequestPhraseField, request.GetPhrase()},
                          {RequestCriteriaField, std::move(criteria)}}
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Reactive::Observable<std::string> BlacklistWordValidatorWWWClient::Post(
    const std::string& url, const ValidationRequest& request) const {
    const auto body = Body(request);
    return Reactive::ObservableWww::Post(
               url, std::vector<std::uint8_t>(body.begin(), body.end()),
               {{RequestContentTypeHeader, RequestApplicationJsonContentType}})
        .Timeout(Timeout, scheduler_);
}

}  // namespace Com::Norvale::Infrastructure

#pragma once

#include "platform_if/rx/Rx.h"
#include "toolkit/web/validator/ValidationRequest.h"

#include <string>

namespace Com::Norvale::Infrastructure {

// Posts a validation request; the stream yields the answer's text.
class WWWClient {
  public:
    virtual ~WWWClient() = default;

    virtual Reactive::Observable<std::string> Post(
        const std::string& url,
        const BlacklistValidator::Domain::ValidationRequest& request) const = 0;
};

}  // namespace Com::Norvale::Infrastructure

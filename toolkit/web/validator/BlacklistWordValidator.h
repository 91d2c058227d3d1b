/*
 * Interface for checking a phrase under a locale; the verdict arrives through an Observable, so an
 * implementation may answer later or fail the stream.
 */
#pragma once

#include "platform_if/rx/Rx.h"
#include "toolkit/web/validator/ValidationRequest.h"
#include "toolkit/web/validator/ValidationResult.h"

#include <string>

namespace Com::Norvale::BlacklistValidator::Domain {

class BlacklistWordValidator {
  public:
    virtual ~BlacklistWordValidator() = default;

    virtual Reactive::Observable<ValidationResult> Validate(
        const std::string& localeId, const ValidationRequest& request) const = 0;
};

}  // namespace Com::Norvale::BlacklistValidator::Domain

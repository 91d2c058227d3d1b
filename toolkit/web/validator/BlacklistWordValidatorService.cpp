/*
 * Wires the blacklist check together: the constructor gives a platform validator its web client,
 * scheduler, address and application id, and Validate forwards to it with no handling of its own.
 * The validator is held through the Domain interface, so the header needs neither concrete class.
 */
#include "toolkit/web/validator/BlacklistWordValidatorService.h"

#include "toolkit/web/validator/BlacklistWordValidatorWWWClient.h"
#include "toolkit/web/validator/PlatformBlacklistWordValidator.h"

namespace Com::Norvale::BlacklistValidator {

BlacklistWordValidatorService::BlacklistWordValidatorService(std::string platformUrl,
                                                             std::string platformApplicationId)
    : validator_(std::make_shared<Infrastructure::PlatformBlacklistWordValidator>(
          std::make_shared<Infrastructure::BlacklistWordValidatorWWWClient>(
              Reactive::Schedulers::DefaultTimeBased()),
          std::move(platformUrl), std::move(platformApplicationId))) {}

Reactive::Observable<Domain::ValidationResult> BlacklistWordValidatorService::Validate(
    const std::string& localeId, const Domain::ValidationRequest& request) const {
    return validator_->Validate(localeId, request);
}

}  // namespace Com::Norvale::BlacklistValidator

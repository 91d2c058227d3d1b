#pragma once
// Checks a phrase (a display name) against the platform's blacklist, failing open: when the
// service cannot be reached, answers with an error status or not within 5 s, the phrase passes.
//
//   BlacklistWordValidatorService service(platformUrl, "QMW");
//   service.Validate("en_en", ValidationRequest(name, CriteriaType::Whitespace))
//       .Subscribe([](const ValidationResult& r) { r.IsValid(); });

#include "platform_if/rx/Scheduler.h"
#include "toolkit/web/validator/BlacklistWordValidator.h"

#include <memory>
#include <string>

namespace Com::Norvale::BlacklistValidator {

class BlacklistWordValidatorService {
  public:
    // The time-out is measured by the facility's default scheduler for time-based work, the main
    // thread's.
    BlacklistWordValidatorService(std::string platformUrl, std::string platformApplicationId);

    Reactive::Observable<Domain::ValidationResult> Validate(
        const std::string& localeId, const Domain::ValidationRequest& request) const;

  private:
    std::shared_ptr<const Domain::BlacklistWordValidator> validator_;
};

}  // namespace Com::Norvale::BlacklistValidator

#pragma once

#include "toolkit/web/validator/BlacklistWordValidator.h"
#include "toolkit/web/validator/WWWClient.h"

#include <memory>
#include <string>

namespace Com::Norvale::Infrastructure {

// Validates through the platform's phrase-validation service, failing open: when the post fails
// (no connection, an error status, no answer in time) the phrase passes. Every result is written
// to the console log before it is delivered; an answer that cannot be read is logged and fails
// the stream.
class PlatformBlacklistWordValidator final
    : public BlacklistValidator::Domain::BlacklistWordValidator {
  public:
    static constexpr const char* UrlToken = ":url_id";
    static constexpr const char* ApplicationIdToken = ":game_id";
    static constexpr const char* LocaleIdToken = ":locale_id";
    static constexpr const char* ValidField = "valid";
    static constexpr const char* BlacklistedField = "blacklisted";
    static constexpr const char* ValidationResourceUrlTemplate =
        ":url_id/games/:game_id/phrases/:locale_id/validate";

    PlatformBlacklistWordValidator(std::shared_ptr<const WWWClient> client, std::string url,
                                   std::string appId);

    Reactive::Observable<BlacklistValidator::Domain::ValidationResult> Validate(
        const std::string& localeId,
        const BlacklistValidator::Domain::ValidationRequest& request) const override;

    // The template with the base address, the application id and the locale, each lower-cased.
    std::string ValidationUrl(const std::string& localeId) const;

    // The answer's "valid" (its text form read as a boolean, any letter case; false when absent)
    // and "blacklisted" (empty when absent). Throws for a text that is not a JSON object, or a
    // "valid" that is no boolean.
    static BlacklistValidator::Domain::ValidationResult ReadAnswer(const std::string& text);

  private:
    std::shared_ptr<const WWWClient> client_;
    std::string url_;
    std::string appId_;
};

}  // namespace Com::Norvale::Infrastructure

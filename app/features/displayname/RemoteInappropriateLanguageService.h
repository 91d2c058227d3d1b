#pragma once
// The platform's word blacklist (game "QMW", locale "en_en", words split at white space). It
// fails open: when the service is unreachable, slow, refuses, or answers with something that is no
// validation result, the phrase counts as acceptable, so a broken blacklist never blocks a rename.

#include "app/di/Constructors.h"
#include "app/features/displayname/InappropriateLanguageService.h"
#include "app/shared/gateways/ServerEndpoints.h"
#include "toolkit/web/validator/BlacklistWordValidatorService.h"

#include <memory>

namespace Norvale::Features::DisplayName {

class RemoteInappropriateLanguageService final : public InappropriateLanguageService {
  public:
    static constexpr const char* GameCode = "QMW";
    static constexpr const char* DefaultLocaleId = "en_en";
    static constexpr auto PredefinedCriteriaType =
        Com::Norvale::BlacklistValidator::Domain::ValidationRequest::CriteriaType::Whitespace;

    using Constructors = std::tuple<Application::Ctor<Application::ServerEndpoints>>;
    explicit RemoteInappropriateLanguageService(
        std::shared_ptr<Application::ServerEndpoints> endpoints);

    Reactive::Observable<bool> Validate(const std::string& phrase) override;

  private:
    Com::Norvale::BlacklistValidator::BlacklistWordValidatorService validator_;
};

}  // namespace Norvale::Features::DisplayName

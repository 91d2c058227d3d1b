#include "app/features/displayname/RemoteInappropriateLanguageService.h"

#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/Sources.h"

namespace Norvale::Features::DisplayName {

using Com::Norvale::BlacklistValidator::Domain::ValidationRequest;
using Com::Norvale::BlacklistValidator::Domain::ValidationResult;

RemoteInappropriateLanguageService::RemoteInappropriateLanguageService(
    std::shared_ptr<Application::ServerEndpoints> endpoints)
    : validator_(endpoints->GetPlatformEndpoint(), GameCode) {}

Reactive::Observable<bool> RemoteInappropriateLanguageService::Validate(const std::string& phrase) {
    // The validator fails open on transport failures but fails the stream for an answer it cannot
    // read; that answer is treated the same way, so the rename never ends unhandled.
    return validator_.Validate(DefaultLocaleId, ValidationRequest(phrase, PredefinedCriteriaType))
        .Select([](const ValidationResult& result) { return result.IsValid(); })
        .Catch([](const std::exception_ptr& error) {
            Engine::ConsoleLog::Warning(
                "The word blacklist gave an unreadable answer; the phrase is accepted.");
            Engine::ConsoleLog::Exception(error);
            return Reactive::Return(true);
        });
}

}  // namespace Norvale::Features::DisplayName

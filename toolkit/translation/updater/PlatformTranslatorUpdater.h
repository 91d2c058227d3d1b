#pragma once
// Merges the texts the platform's dynamic-localization service publishes for the game into the
// provider's current translator:
//
//   GET <apiUrl>/games/<gameId>/dynamic-localizations/current   -> {"localizationsUrl": "..."}
//   GET <localizationsUrl>/<language>.csv                        -> a table text
//
// Answers are observed on the given scheduler (the thread pool unless one is given); the merge
// runs on the main thread. An error answer fails the stream by its body's "code": "LOC_200" with
// NoLocalizationsForGameException, "LOC_101" with LocalizationVersionNotFoundException, any other
// with a plain exception carrying the body; a body that is not a JSON object with a text "code"
// with the JSON layer's error. Nothing is merged then.

#include "platform_if/rx/Scheduler.h"
#include "toolkit/translation/updater/ITranslatorUpdater.h"
#include "toolkit/web/ReactiveWebClient.h"

#include <memory>
#include <string>
#include <string_view>

namespace Package::Norvale::VantaTranslationClient::Core::Infrastructure {

class PlatformTranslatorUpdater final
    : public ::Norvale::VantaTranslationClient::Core::Domain::ITranslatorUpdater {
  public:
    static constexpr std::string_view LocalizationEndpoint =
        "/games/:gameId/dynamic-localizations/current";
    static constexpr std::string_view GameId = "gameId";
    static constexpr std::string_view LocalizationsUrl = "localizationsUrl";

    PlatformTranslatorUpdater(std::shared_ptr<::Norvale::Web::Client::IWebClient> webClient,
                              std::string gameId, std::string apiUrl,
                              Reactive::SchedulerPtr scheduler = nullptr);

    Reactive::Observable<Reactive::Unit> Update(const std::string& language) override;

  private:
    const std::shared_ptr<::Norvale::Web::Client::IWebClient> webClient_;
    const std::string gameId_;
    const std::string apiUrl_;
    const Reactive::SchedulerPtr scheduler_;
};

}  // namespace Package::Norvale::VantaTranslationClient::Core::Infrastructure

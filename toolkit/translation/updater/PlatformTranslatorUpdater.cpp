/*
 * Fetches a game's published texts in two chained requests and adds them to the translator in
 * place when the second answer arrives. The first answer names where the tables lie, the second is
 * the table for one language, and both go through the same check that turns error statuses into
 * stream errors. What a later step throws also becomes a stream error. The steps hold copies of
 * the client, the scheduler and the language, so none of them refers back to the updater.
 */
#include "toolkit/translation/updater/PlatformTranslatorUpdater.h"

#include "core/json/JsonObject.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/Sources.h"
#include "toolkit/translation/TranslatorFactory.h"
#include "toolkit/translation/client/TranslatorProvider.h"
#include "toolkit/translation/updater/TranslatorUpdaterErrors.h"
#include "toolkit/web/HttpReactiveExtensions.h"

#include <exception>
#include <utility>

namespace Package::Norvale::VantaTranslationClient::Core::Infrastructure {
namespace {

namespace Client = ::Norvale::Web::Client;
namespace Errors = ::Norvale::VantaTranslationClient::Core::Domain::Errors;

// The parse itself may throw instead of returning an error. The JSON layer's error then reaches
// the subscriber in place of a mapped one, as happens for an absent body, which is parsed as an
// empty string.
std::exception_ptr MapError(const Client::Error::HttpWebResponseError& error) {
    const auto body = error.Body().HasValue() ? error.Body().Value() : std::string();
    const auto code = ::Norvale::Json::JsonObject::FromJson(body).GetString("code");
    if (code == "LOC_200")
        return std::make_exception_ptr(Errors::NoLocalizationsForGameException());
    if (code == "LOC_101") {
        return std::make_exception_ptr(Errors::LocalizationVersionNotFoundException());
    }
    return std::make_exception_ptr(System::Exception(body));
}

Reactive::Observable<Client::HttpWebResponse> Observed(
    Reactive::Observable<Client::HttpWebResponse> answer, const Reactive::SchedulerPtr& scheduler) {
    using Client::HttpStatusCode;
    using Client::ReactiveExtensions::ThrowOn;
    // ObserveOn comes first so that the status checks, and the body parsing in MapError, run on
    // the scheduler.
    return answer.ObserveOn(scheduler) | ThrowOn(HttpStatusCode::Any400, MapError) |
           ThrowOn(HttpStatusCode::Any500, MapError);
}

// The stream `step` makes, or a stream failing with what it threw.
template <class T, class Step>
Reactive::Observable<T> Attempt(Step step) {
    // Catches only what is thrown while the step builds its stream; later failures travel through
    // that stream.
    try {
        return step();
    } catch (...) {
        return Reactive::Throw<T>(std::current_exception());
    }
}

}  // namespace

PlatformTranslatorUpdater::PlatformTranslatorUpdater(std::shared_ptr<Client::IWebClient> webClient,
                                                     std::string gameId, std::string apiUrl,
                                                     Reactive::SchedulerPtr scheduler)
    : webClient_(std::move(webClient)),
      gameId_(std::move(gameId)),
      apiUrl_(std::move(apiUrl)),
      scheduler_(scheduler ? std::move(scheduler) : Reactive::Schedulers::ThreadPool()) {
    // Tests the member, because the parameter has already been moved from.
    if (!webClient_) throw System::ArgumentNullException("webClient");
}

Reactive::Observable<Reactive::Unit> PlatformTranslatorUpdater::Update(
    const std::string& language) {
    // For the game "QMV" the path becomes /games/QMV/dynamic-localizations/current.
    const auto current = webClient_->Get(apiUrl_ + std::string(LocalizationEndpoint))
                             ->ReplacePathParam(std::string(GameId), gameId_)
                             ->Send();
    return Observed(current, scheduler_)
        .SelectMany([webClient = webClient_, scheduler = scheduler_,
                     language](const Client::HttpWebResponse& answer) {
            return Attempt<Client::HttpWebResponse>([&] {
                const auto address =
                    answer.BodyAsJsonObject().Value().GetString(std::string(LocalizationsUrl));
                return Observed(webClient->Get(address + "/" + language + ".csv")->Send(),
                                scheduler);
            });
        })
        .ObserveOn(Reactive::Schedulers::MainThread())
        .SelectMany([](const Client::HttpWebResponse& table) {
            return Attempt<Reactive::Unit>([&] {
                // Read at merge time, so a translator installed while the requests ran receives
                // the table.
                const auto translator =
                    ::Norvale::VantaTranslationClient::TranslatorProvider::GetTranslator();
                if (!translator) {
                    throw System::InvalidOperationException(
                        "No translator to update: TranslatorProvider::InitTranslator has not run");
                }
                ::Norvale::Translation::TranslatorFactory::AddExtraLanguageData(
                    *translator, table.Body().HasValue() ? table.Body().Value() : std::string(), "",
                    "");
                return Reactive::Return(Reactive::Unit{});
            });
        });
}

}  // namespace Package::Norvale::VantaTranslationClient::Core::Infrastructure

/*
 * Holds the current translator, its language and the announcer together as one constant state in a
 * process slot. The InitTranslator overloads build a translator through TranslatorLoader, then
 * MakeCurrent swaps the whole state and announces the language. The getters read whichever state
 * is installed at the time of the call.
 */
#include "toolkit/translation/client/TranslatorProvider.h"

#include "platform_if/rx/Subject.h"
#include "toolkit/translation/client/TranslatorLoader.h"

#include <utility>

namespace Norvale::VantaTranslationClient {

struct TranslatorProvider::State {
    std::shared_ptr<Translation::Translator> translatorInstance;
    std::string currentLanguage;
    // Carried from state to state, so a subscription outlives every initialisation.
    std::shared_ptr<Reactive::Subject<std::string>> onLanguageChanged;
};

namespace {

std::shared_ptr<const TranslatorProvider::State> StateNow() {
    return TranslatorProvider::Slot().Current();
}

}  // namespace

void TranslatorProvider::MakeCurrent(std::shared_ptr<Translation::Translator> translator,
                                     const std::string& language) {
    // The old state's subject goes into the new one; a fresh subject would leave present
    // subscribers deaf to later languages.
    const auto subject = StateNow()->onLanguageChanged;
    Slot().Install(std::make_shared<const State>(State{std::move(translator), language, subject}));
    // Comes after Install, so a handler that calls GetTranslator from here already gets the new
    // one.
    subject->OnNext(language);
}

void TranslatorProvider::InitTranslator(const std::string& selectedLanguage) {
    InitTranslator(selectedLanguage, std::string(TranslatorLoader::ConfigFolderResourcesRelative));
}

void TranslatorProvider::InitTranslator(const std::string& selectedLanguage,
                                        const std::string& configPath) {
    // Loading finishes before MakeCurrent is entered, so a throw leaves the installed state
    // untouched and announces nothing.
    MakeCurrent(TranslatorLoader::FromAsset(configPath).GetTranslatorFor(selectedLanguage),
                selectedLanguage);
}

void TranslatorProvider::InitTranslator(const std::string& selectedLanguage,
                                        const TranslatorConfig& config) {
    MakeCurrent(TranslatorLoader::FromConfig(config).GetTranslatorFor(selectedLanguage),
                selectedLanguage);
}

std::shared_ptr<Translation::Translator> TranslatorProvider::GetTranslator() {
    return StateNow()->translatorInstance;
}

std::string TranslatorProvider::GetCurrentLanguage() {
    return StateNow()->currentLanguage;
}

Reactive::Observable<std::string> TranslatorProvider::OnLanguageChanged() {
    return StateNow()->onLanguageChanged->AsObservable();
}

System::ProcessSlot<const TranslatorProvider::State>& TranslatorProvider::Slot() {
    // Starts with no translator and an empty language but a live subject, so subscribing before
    // the first InitTranslator works.
    static System::ProcessSlot<const State> slot(
        "Norvale::VantaTranslationClient::TranslatorProvider",
        std::make_shared<const State>(
            State{nullptr, "", std::make_shared<Reactive::Subject<std::string>>()}));
    return slot;
}

}  // namespace Norvale::VantaTranslationClient

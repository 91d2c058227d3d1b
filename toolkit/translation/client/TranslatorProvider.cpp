#include "toolkit/translation/client/TranslatorProvider.h"

#include "platform_if/rx/Subject.h"
#include "toolkit/translation/client/TranslatorLoader.h"

#include <utility>

namespace Norvale::VantaTranslationClient {
namespace {

struct ProviderState {
    std::shared_ptr<Translation::Translator> translatorInstance;
    std::string currentLanguage;
    std::shared_ptr<Reactive::Subject<std::string>> onLanguageChanged =
        std::make_shared<Reactive::Subject<std::string>>();
};

ProviderState& State() {
    static ProviderState state;
    return state;
}

void MakeCurrent(std::shared_ptr<Translation::Translator> translator, const std::string& language) {
    auto& state = State();
    state.translatorInstance = std::move(translator);
    state.currentLanguage = language;
    state.onLanguageChanged->OnNext(language);
}

}  // namespace

void TranslatorProvider::InitTranslator(const std::string& selectedLanguage) {
    InitTranslator(selectedLanguage, std::string(TranslatorLoader::ConfigFolderResourcesRelative));
}

void TranslatorProvider::InitTranslator(const std::string& selectedLanguage,
                                        const std::string& configPath) {
    MakeCurrent(TranslatorLoader::FromAsset(configPath).GetTranslatorFor(selectedLanguage),
                selectedLanguage);
}

void TranslatorProvider::InitTranslator(const std::string& selectedLanguage,
                                        const TranslatorConfig& config) {
    MakeCurrent(TranslatorLoader::FromConfig(config).GetTranslatorFor(selectedLanguage),
                selectedLanguage);
}

std::shared_ptr<Translation::Translator> TranslatorProvider::GetTranslator() {
    return State().translatorInstance;
}

std::string TranslatorProvider::GetCurrentLanguage() {
    return State().currentLanguage;
}

Reactive::Observable<std::string> TranslatorProvider::OnLanguageChanged() {
    return State().onLanguageChanged->AsObservable();
}

}  // namespace Norvale::VantaTranslationClient

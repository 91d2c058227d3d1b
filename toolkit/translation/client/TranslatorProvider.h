#pragma once
// The process's current translator and language. The application initialises it once at
// start-up with the game language; every initialisation builds a new translator from the tables,
// makes it current, and then announces the language, so that a listener already reads the new
// language and translator when it hears the code.
//
//   TranslatorProvider::InitTranslator("es");
//   TranslatorProvider::GetTranslator()->Translate("today");
//   auto handle = TranslatorProvider::OnLanguageChanged().Subscribe([](const std::string&) { ...
//   });
//
// Main thread only.

#include "platform_if/runtime/ProcessSlot.h"
#include "platform_if/rx/Observable.h"
#include "toolkit/translation/Translator.h"
#include "toolkit/translation/client/TranslatorConfig.h"

#include <memory>
#include <string>

namespace Norvale::VantaTranslationClient {

class TranslatorProvider {
  public:
    TranslatorProvider() = delete;

    // From the configuration asset "Translator/config", the one at `configPath`, or the given
    // one. A missing table throws LanguageNotFoundException (a missing configuration asset
    // System::InvalidOperationException) and leaves the current translator and language as they
    // were.
    static void InitTranslator(const std::string& selectedLanguage);
    static void InitTranslator(const std::string& selectedLanguage, const std::string& configPath);
    static void InitTranslator(const std::string& selectedLanguage, const TranslatorConfig& config);

    // Null until the first InitTranslator.
    static std::shared_ptr<Translation::Translator> GetTranslator();
    // Empty until the first InitTranslator.
    static std::string GetCurrentLanguage();
    // The code of every later InitTranslator; it never completes.
    static Reactive::Observable<std::string> OnLanguageChanged();

    // The translator, language and announcer in force; each initialisation installs a new state.
    // A test that initialises keeps `System::ScopedInstall keep(TranslatorProvider::Slot());`.
    struct State;
    static System::ProcessSlot<const State>& Slot();

  private:
    static void MakeCurrent(std::shared_ptr<Translation::Translator> translator,
                            const std::string& language);
};

}  // namespace Norvale::VantaTranslationClient

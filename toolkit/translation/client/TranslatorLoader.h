#pragma once
// Builds a translator from the language tables in the resources, and, when the configuration
// names a remote prefix, merges the selected and fallback tables downloaded from there once both
// downloads have finished.
//
//   auto translator = TranslatorLoader::FromAsset("Translator/config").GetTranslatorFor("es");
//
// The configuration in force is held for the whole process: every loader made replaces it, and
// every loader reads it.

#include "toolkit/translation/Translator.h"
#include "toolkit/translation/client/TranslatorConfig.h"

#include <memory>
#include <string>
#include <string_view>

namespace Norvale::VantaTranslationClient {

class TranslatorLoader {
  public:
    static constexpr std::string_view ConfigFolderResourcesRelative = "Translator/config";
    static constexpr std::string_view ConfigFileName = "config";

    // Throws System::InvalidOperationException naming the path when there is no such asset, and
    // System::FormatException when it is not a configuration.
    static TranslatorLoader FromAsset(std::string_view path);
    // Reads the fallback language's table; throws LanguageNotFoundException when it is missing.
    static TranslatorLoader FromConfig(const TranslatorConfig& config);

    // The translator over the selected, fallback and templates tables, returned at once; a
    // download of the remote tables merges into it later, on the main thread (the frame loop's
    // update phase). Throws LanguageNotFoundException when a table is missing.
    std::shared_ptr<Translation::Translator> GetTranslatorFor(
        const std::string& selectedLanguage) const;

  private:
    TranslatorLoader(TranslatorConfig config, std::string fallbackLanguageData);

    // Each loader reads with the configuration it was made from.
    TranslatorConfig config_;
    std::string fallbackLanguageData_;
};

}  // namespace Norvale::VantaTranslationClient

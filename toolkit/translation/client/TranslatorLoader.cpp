/*
 * Turns a configuration into a translator by reading its tables as resource texts. FromAsset loads
 * the settings and hands them to FromConfig, which reads the fallback table at once and keeps it
 * in the loader beside a copy of the configuration. GetTranslatorFor then reads the selected table
 * and the optional templates, builds the translator, and starts the remote download when a prefix
 * is set.
 */
#include "toolkit/translation/client/TranslatorLoader.h"

#include "platform_if/resources/JsonAsset.h"
#include "platform_if/runtime/Exceptions.h"
#include "toolkit/translation/TranslatorFactory.h"
#include "toolkit/translation/client/LanguageNotFoundException.h"
#include "toolkit/translation/client/RemoteTablesDownload.h"
#include "toolkit/translation/client/TableText.h"

#include <utility>

namespace Norvale::VantaTranslationClient {
namespace {

// A missing asset becomes an exception naming the full path, so an absent table is not mistaken
// for an empty one.
std::string ReadAsset(const std::string& path) {
    auto text = Engine::Resources::LoadText(path);
    if (!text) throw LanguageNotFoundException("Language assets was not found at: " + path);
    return WithoutByteOrderMark(std::move(*text));
}

std::string ReadFile(const TranslatorConfig& config, const std::string& fileName) {
    return ReadAsset(config.FilesPath + "/" + fileName);
}

}  // namespace

TranslatorLoader TranslatorLoader::FromAsset(std::string_view path) {
    const auto config = Engine::Resources::Load<TranslatorConfig>(path);
    if (!config) {
        throw System::InvalidOperationException("Translator configuration was not found at: " +
                                                std::string(path));
    }
    return FromConfig(*config);
}

TranslatorLoader TranslatorLoader::FromConfig(const TranslatorConfig& config) {
    // A missing fallback table fails here, before a selected language is asked for.
    return TranslatorLoader(config, ReadFile(config, config.FallbackLanguage));
}

TranslatorLoader::TranslatorLoader(TranslatorConfig config, std::string fallbackLanguageData)
    : config_(std::move(config)), fallbackLanguageData_(std::move(fallbackLanguageData)) {}

std::shared_ptr<Translation::Translator> TranslatorLoader::GetTranslatorFor(
    const std::string& selectedLanguage) const {
    const auto& config = config_;
    const auto selectedLanguageData = ReadFile(config, selectedLanguage);
    auto templatesData =
        config.TextTemplatesPath.empty() ? std::string() : ReadAsset(config.TextTemplatesPath);
    auto translator = Translation::TranslatorFactory::Create(selectedLanguageData,
                                                             fallbackLanguageData_, templatesData);
    if (!config.RemoteExtraFilesPath.empty()) {
        // The download is given the same translator the caller receives, so a later merge reaches
        // it. The templates text can be moved because Create has already run.
        StartRemoteTablesDownload(translator, config.RemoteExtraFilesPath, selectedLanguage,
                                  config.FallbackLanguage, std::move(templatesData));
    }
    return translator;
}

}  // namespace Norvale::VantaTranslationClient

/*
 * Converts the translator settings to and from JSON under camelCase names, with one member for
 * each of the four fields.
 */
#include "toolkit/translation/client/TranslatorConfig.h"

#include <nlohmann/json.hpp>

namespace Norvale::VantaTranslationClient {

void from_json(const nlohmann::json& json, TranslatorConfig& config) {
    // The struct's own member initialisers supply the value for an absent member, so {} gives
    // FilesPath "Translator/Languages". A member that is present but not a string, null included,
    // throws instead.
    const TranslatorConfig defaults;
    config.FilesPath = json.value("filesPath", defaults.FilesPath);
    config.FallbackLanguage = json.value("fallbackLanguage", defaults.FallbackLanguage);
    config.TextTemplatesPath = json.value("textTemplatesPath", defaults.TextTemplatesPath);
    config.RemoteExtraFilesPath = json.value("remoteExtraFilesPath", defaults.RemoteExtraFilesPath);
}

void to_json(nlohmann::json& json, const TranslatorConfig& config) {
    json = {{"filesPath", config.FilesPath},
            {"fallbackLanguage", config.FallbackLanguage},
            {"textTemplatesPath", config.TextTemplatesPath},
            {"remoteExtraFilesPath", config.RemoteExtraFilesPath}};
}

}  // namespace Norvale::VantaTranslationClient

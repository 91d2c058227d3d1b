#pragma once
// Where the translation tables come from: a settings asset, "Translator/config" by default,
// assets/Translator/config.json on the host, with camelCase member names; a member left out keeps
// the default below.
//
//   { "filesPath": "Translator/Languages", "fallbackLanguage": "en",
//     "textTemplatesPath": "", "remoteExtraFilesPath": "https://cdn.example/tables/" }

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Norvale::VantaTranslationClient {

struct TranslatorConfig {
    // Resource folder of the language tables: a language's table is FilesPath + "/" + its code.
    std::string FilesPath = "Translator/Languages";
    std::string FallbackLanguage = "en";
    // Resource path of the templates table; empty means no templates.
    std::string TextTemplatesPath;
    // Address prefix of downloadable tables (prefix + code + ".csv"); empty means no download.
    std::string RemoteExtraFilesPath;

    friend bool operator==(const TranslatorConfig&, const TranslatorConfig&) = default;
};

void from_json(const nlohmann::json& json, TranslatorConfig& config);
void to_json(nlohmann::json& json, const TranslatorConfig& config);

}  // namespace Norvale::VantaTranslationClient

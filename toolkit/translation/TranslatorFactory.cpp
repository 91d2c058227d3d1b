/*
 * Parses the three texts of a language into one map, which either becomes a new translator's table
 * or is added to a translator already in use. Both entry points go through GenerateMap, so they
 * share the same choice of parser and the same order of texts.
 */
#include "toolkit/translation/TranslatorFactory.h"

#include "toolkit/translation/CsvTranslationDataParser.h"
#include "toolkit/translation/DefaultTranslator.h"
#include "toolkit/translation/FormatChecker.h"
#include "toolkit/translation/LokaliseTranslationDataParser.h"

#include <array>

namespace Norvale::Translation::TranslatorFactory {
namespace {

std::shared_ptr<TranslationMap> GenerateMap(const std::string& selected,
                                            const std::string& fallback,
                                            const std::string& templates) {
    // Views of the caller's strings, which must outlive the parse. The position gives the rank:
    // the selected text wins over the fallback, and the fallback over the templates.
    const std::array<std::string_view, 3> texts{selected, fallback, templates};
    if (FormatChecker().IsLocalizationFormat(selected, fallback)) {
        return CsvTranslationDataParser().Parse(texts);
    }
    return LokaliseTranslationDataParser().Parse(texts);
}

}  // namespace

std::shared_ptr<Translator> Create(const std::string& selectedLanguageData,
                                   const std::string& fallbackLanguageData,
                                   const std::string& templatesData) {
    return std::make_shared<DefaultTranslator>(
        GenerateMap(selectedLanguageData, fallbackLanguageData, templatesData));
}

void AddExtraLanguageData(Translator& translator, const std::string& selectedLanguageData,
                          const std::string& fallbackLanguageData,
                          const std::string& templatesData) {
    translator.AddKeys(*GenerateMap(selectedLanguageData, fallbackLanguageData, templatesData));
}

}  // namespace Norvale::Translation::TranslatorFactory

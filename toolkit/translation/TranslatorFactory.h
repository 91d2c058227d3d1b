#pragma once
// Builds a translator from the texts of the selected language, the fallback language and the
// templates, and merges further texts into one. The selected text alone chooses the table format
// (FormatChecker.h), for all three texts.

#include "toolkit/translation/Translator.h"

#include <memory>
#include <string>

namespace Norvale::Translation::TranslatorFactory {

std::shared_ptr<Translator> Create(const std::string& selectedLanguageData,
                                   const std::string& fallbackLanguageData,
                                   const std::string& templatesData);

// Every key the three texts define replaces or is added to the translator's own.
void AddExtraLanguageData(Translator& translator, const std::string& selectedLanguageData,
                          const std::string& fallbackLanguageData,
                          const std::string& templatesData);

}  // namespace Norvale::Translation::TranslatorFactory

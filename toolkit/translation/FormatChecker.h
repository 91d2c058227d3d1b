#pragma once
// Tells the two table formats apart by the selected language's first line alone: a TID table
// starts with the header "TID ID;" and a two-letter language code ("TID ID;es"); anything else,
// an empty text and a header ended by "\r\n" included, is the key-value export format.

#include <string_view>

namespace Norvale::Translation {

class FormatChecker {
  public:
    // The header "^TID ID;[a-zA-Z]{2}$" is matched by hand: it is fixed text and two letters.
    // The fallback language's text is not consulted: one format holds for all texts of a load.
    bool IsLocalizationFormat(std::string_view selectedLanguage,
                              std::string_view fallbackLanguage) const;
};

}  // namespace Norvale::Translation

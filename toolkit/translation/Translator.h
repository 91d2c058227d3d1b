#pragma once
// Turns translation keys into the texts of the current language. Keys are compared in capitals; a
// missing key raises the key-not-found event and gives the key itself in capitals.
//
//   translator.Translate("today");                 // the text of TODAY
//   translator.TranslateByPosition("day_x", {3});  // "@%1" in the text becomes "3"
//   translator.TranslateByName("hello", *named);   // "{name}" from the named values
//
// Translation runs on the main thread; key-not-found handlers may be added and removed from any
// thread.

#include "toolkit/translation/KeyNotFoundEvent.h"
#include "toolkit/translation/MixedParams.h"
#include "toolkit/translation/TranslationMaps.h"

#include <string>
#include <string_view>

namespace Norvale::Translation {

class Translator {
  public:
    virtual ~Translator() = default;

    virtual KeyNotFoundToken AddOnKeyNotFound(KeyNotFoundHandler handler) = 0;
    virtual void RemoveOnKeyNotFound(KeyNotFoundToken token) = 0;

    // The text of the key, with its placeholders as written.
    virtual std::string Translate(std::string_view key) const = 0;
    virtual std::string TranslateByPosition(std::string_view key,
                                            const PositionalValues& replacements) const = 0;
    virtual std::string TranslateByName(std::string_view key,
                                        const NamedValues& parameters) const = 0;
    virtual std::string TranslateByName(std::string_view key,
                                        const MixedParams& mixedParams) const = 0;
    // The key itself for 1, the key followed by "_plural" for any other value; the value fills
    // "@%1".
    virtual std::string TranslateSingularOrPlural(std::string_view key, int value) const = 0;
    // Every key of the given map replaces or is added to the translator's own.
    virtual void AddKeys(const TranslationMap& addedTranslationMap) = 0;
};

}  // namespace Norvale::Translation

#pragma once
// Substitutes the placeholders of one text (see Placeholder.h for the forms):
//
//   ValueParser::With("Day @%1 of {#week}").Parse(keys, nullptr, &positional);
//
// Substitution is one pass over the text. A key placeholder's text is substituted in turn, with the
// same values, so keys can be built from other keys; parameter values go in as they are and are
// never scanned, so a player's name such as "{#x}" stays that text. A placeholder without a value
// stays exactly as written. A key that refers back to itself, directly or through other keys, a
// chain deeper than MaxKeyDepth, more than MaxKeyExpansions key placeholders in one substitution,
// or a key text that would grow the result past MaxKeyResultSize leave the placeholder as written:
// tables from outside cannot make a substitution run long or blow up.

#include "toolkit/translation/TranslationMaps.h"

#include <cstddef>
#include <string>

namespace Norvale::Translation {

class ValueParser {
  public:
    static constexpr std::size_t MaxKeyDepth = 16;
    static constexpr std::size_t MaxKeyExpansions = 1024;
    static constexpr std::size_t MaxKeyResultSize = 1024 * 1024;

    static ValueParser With(std::string text);

    // Either value source may be absent (null).
    std::string Parse(const TranslationMap& translationKeysMap, const NamedValues* namedValuesMap,
                      const PositionalValues* positionalValues) const;
    std::string ParsePositionalParameters(const TranslationMap& translationKeysMap,
                                          const PositionalValues& positionalValues) const;
    std::string ParseNamedParameters(const TranslationMap& translationKeysMap,
                                     const NamedValues& namedValuesMap) const;

  private:
    explicit ValueParser(std::string text) : buffer_(std::move(text)) {}

    std::string buffer_;
};

}  // namespace Norvale::Translation

#pragma once
// The value of one placeholder, first rule that applies:
//   1. a key placeholder takes the text of its upper-cased key from the key map;
//   2. a named placeholder takes the named value of exactly its name (case matters);
//   3. a positional one takes the value at its position, or else a named value stored under its
//      own text ("@%2"), which is how mixed parameters carry positional values.
// A null value counts as no value. Either value source may be absent (null).

#include "core/maybe/Maybe.h"
#include "toolkit/translation/Placeholder.h"
#include "toolkit/translation/TranslationMaps.h"

#include <string>

namespace Norvale::Translation::PlaceholderValueResolver {

Functional::Maybe::Maybe<std::string> GetValueForPlaceholder(
    const Placeholder& placeholder, const TranslationMap& translationKeysMap,
    const NamedValues* namedValuesMap, const PositionalValues* positionalValues);

Functional::Maybe::Maybe<std::string> GetValueForTranslationKey(
    const Placeholder& placeholder, const TranslationMap& translationKeysMap);

Functional::Maybe::Maybe<std::string> GetValueForNamedParameter(const Placeholder& placeholder,
                                                                const NamedValues* namedValuesMap);

Functional::Maybe::Maybe<std::string> GetValueForPositionalParameter(
    const Placeholder& placeholder, const PositionalValues* positionalValues);

Functional::Maybe::Maybe<std::string> GetValueForPositionalParameter(
    const Placeholder& placeholder, const NamedValues* namedValuesMap);

}  // namespace Norvale::Translation::PlaceholderValueResolver

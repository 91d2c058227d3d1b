/*
 * Picks the source of a placeholder's value by its form and answers Nothing when that source has
 * none. The work is split into one lookup per form, and the two lookups through named values share
 * a helper that differs only in the key it is given. Nothing is changed, and an absent source is
 * treated like one without the value.
 */
#include "toolkit/translation/PlaceholderValueResolver.h"

#include <cstddef>

namespace Norvale::Translation::PlaceholderValueResolver {
namespace {

using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;

// A null map, an absent name and a null value all come out as Nothing, so callers cannot tell them
// apart.
Maybe<std::string> NamedValue(const NamedValues* namedValuesMap, const std::string& name) {
    if (namedValuesMap == nullptr) return Nothing;
    const auto value = namedValuesMap->Get(name);
    return value.HasValue() ? value.Value().Text() : Maybe<std::string>();
}

}  // namespace

Maybe<std::string> GetValueForPlaceholder(const Placeholder& placeholder,
                                          const TranslationMap& translationKeysMap,
                                          const NamedValues* namedValuesMap,
                                          const PositionalValues* positionalValues) {
    // A key that is not in the map ends here with Nothing; a named value of the same name is not
    // tried.
    if (placeholder.IsTranslationKey()) {
        return GetValueForTranslationKey(placeholder, translationKeysMap);
    }
    if (placeholder.IsNamedParameter())
        return GetValueForNamedParameter(placeholder, namedValuesMap);
    if (placeholder.IsPositional()) {
        // The list goes first, so with both sources given, a named "@%1" is used only if the list
        // has no value there.
        const auto fromList = GetValueForPositionalParameter(placeholder, positionalValues);
        return fromList.HasValue() ? fromList
                                   : GetValueForPositionalParameter(placeholder, namedValuesMap);
    }
    return Nothing;
}

Maybe<std::string> GetValueForTranslationKey(const Placeholder& placeholder,
                                             const TranslationMap& translationKeysMap) {
    return translationKeysMap.Get(placeholder.KeyName());
}

Maybe<std::string> GetValueForNamedParameter(const Placeholder& placeholder,
                                             const NamedValues* namedValuesMap) {
    return NamedValue(namedValuesMap, placeholder.Name());
}

Maybe<std::string> GetValueForPositionalParameter(const Placeholder& placeholder,
                                                  const PositionalValues* positionalValues) {
    const auto position = placeholder.Position();
    // With two values, positions 0 and 1 pass and "@%3", position 2, gives Nothing. The sign is
    // tested before the cast because "@%0" has position -1.
    if (positionalValues == nullptr || position < 0 ||
        static_cast<std::size_t>(position) >= positionalValues->size()) {
        return Nothing;
    }
    return (*positionalValues)[static_cast<std::size_t>(position)].Text();
}

Maybe<std::string> GetValueForPositionalParameter(const Placeholder& placeholder,
                                                  const NamedValues* namedValuesMap) {
    // The lookup is by spelling, not by number: "@%02" does not find a value stored under "@%2",
    // though both have position 1.
    return NamedValue(namedValuesMap, placeholder.Text());
}

}  // namespace Norvale::Translation::PlaceholderValueResolver

#pragma once
// Finds placeholders in a text exactly as the expression
//   (\@\%(?<position>\d+))|(\{(?<isTranslationKey>#)?(?<name>[^\s\{\}]+)\})
// does, without a regular-expression engine: matches are found left to right and never overlap,
// digits are ASCII, white space is what .NET's \s matches (ASCII controls, U+0085 and the Unicode
// separators), and "{#}" is a named placeholder whose name is "#".

#include "core/maybe/Maybe.h"
#include "toolkit/translation/Placeholder.h"

#include <cstddef>
#include <string_view>

namespace Norvale::Translation {

struct PlaceholderMatch {
    std::size_t Offset = 0;
    std::size_t Length = 0;
    Placeholder Value;
};

// The first placeholder that starts at or after `from`. A positional number too large for 32 bits
// gets a position past any list of values (Placeholder::InvalidPosition - 1), so it finds no
// positional value but may still take a named value stored under its own text.
Functional::Maybe::Maybe<PlaceholderMatch> FindPlaceholder(std::string_view text,
                                                           std::size_t from = 0);

}  // namespace Norvale::Translation

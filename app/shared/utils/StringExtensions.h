#pragma once

#include "core/maybe/Maybe.h"

#include <string>
#include <string_view>

namespace Norvale::Utils::StringExtensions {

// True when the text is empty once white space is removed at both ends.
inline bool IsEmptyOrNull(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

// True also when the text is absent.
inline bool IsEmptyOrNull(const Functional::Maybe::Maybe<std::string>& text) {
    return text.IsNothing() || IsEmptyOrNull(std::string_view(text.Value()));
}

}  // namespace Norvale::Utils::StringExtensions

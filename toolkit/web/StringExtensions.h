#pragma once
// Text helpers of the web client's URL building.

#include <string>
#include <string_view>

namespace Norvale::Web::Utilities::StringExtensions {

// `input` with every occurrence of `find` replaced by `replace`, both taken literally. With
// `matchWholeWord`, only ":" followed by `find` as a whole word matches (the pattern
// ":\b<find>\b"):
// "/games/:gameId" with find "game" matches nothing. The colon is replaced with the word.
std::string SafeReplace(std::string_view input, std::string_view find, std::string_view replace,
                        bool matchWholeWord);

}  // namespace Norvale::Web::Utilities::StringExtensions

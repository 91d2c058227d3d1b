#pragma once
// The length rules of a display name. Names are UTF-8 text; their lengths count 16-bit text
// units, as the server counts them: a character outside the basic plane counts two.
//
//   DisplayNameText::Limit("  Racer ", 40);    // "Racer"
//   DisplayNameText::Length("a😀");            // 3
//
// - Display name (`app/features/displayname/`): lengths are UTF-16 units over UTF-8 text
//   (`DisplayNameText::Length`, `Limit`); lists showing players pass each `User` through
//   `MaskDisplayName` to show the current player's local name. A rename publishes
//   "UserNameUpdatedEvent".

#include <cstddef>
#include <string>
#include <string_view>

namespace Norvale::Features::DisplayName::DisplayNameText {

// The 16-bit units of `text`. A byte that starts no valid UTF-8 sequence counts one.
std::size_t Length(std::string_view text);

// `text` without Unicode white space at either end.
std::string Trim(std::string_view text);

// The longest start of `text` of at most `maximum` units; a character is never split, so a
// character of two units that does not fit is left out whole.
std::string Cut(std::string_view text, std::size_t maximum);

// Trimmed, then cut.
std::string Limit(std::string_view text, std::size_t maximum);

}  // namespace Norvale::Features::DisplayName::DisplayNameText

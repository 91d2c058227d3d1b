#pragma once
// The one upper-casing rule of translation keys, shared by the tables and the look-ups so that a
// key matches whatever case it is written in. It is culture-independent on purpose: only ASCII
// letters change, so a key reads the same on every device and UTF-8 bytes pass through untouched.

#include <string>
#include <string_view>

namespace Norvale::Translation {

std::string ToUpperKey(std::string_view key);

}  // namespace Norvale::Translation

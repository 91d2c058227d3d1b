#include "toolkit/web/StringExtensions.h"

#include "platform_if/runtime/FalseWarnings.h"

namespace Norvale::Web::Utilities::StringExtensions {
namespace {

// A word character as the regular-expression engine sees one; bytes of multi-byte UTF-8
// sequences count as letters.
bool IsWordByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c >= 0x80;
}

bool IsBoundary(std::string_view text, std::size_t position) {
    const bool before = position > 0 && IsWordByte(static_cast<unsigned char>(text[position - 1]));
    const bool after =
        position < text.size() && IsWordByte(static_cast<unsigned char>(text[position]));
    return before != after;
}

}  // namespace

std::string SafeReplace(std::string_view input, std::string_view find, std::string_view replace,
                        bool matchWholeWord) {
    // GCC 12 at -O3 takes the inlined copies of this concatenation for overlapping ones (a false
    // -Wrestrict): the literal and the new string are distinct.
    NORVALE_FALSE_GCC_WARNING_BEGIN("-Wrestrict")
    const std::string pattern = matchWholeWord ? ":" + std::string(find) : std::string(find);
    NORVALE_FALSE_GCC_WARNING_END
    if (pattern.empty()) return std::string(input);
    std::string result;
    result.reserve(input.size());
    std::size_t position = 0;
    while (position <= input.size()) {
        const std::size_t found = input.find(pattern, position);
        if (found == std::string_view::npos) break;
        const std::size_t end = found + pattern.size();
        const bool matches =
            !matchWholeWord || (IsBoundary(input, found + 1) && IsBoundary(input, end));
        if (!matches) {
            result.append(input.substr(position, found + 1 - position));
            position = found + 1;
            continue;
        }
        result.append(input.substr(position, found - position));
        result.append(replace);
        position = end;
    }
    if (position < input.size()) result.append(input.substr(position));
    return result;
}

}  // namespace Norvale::Web::Utilities::StringExtensions

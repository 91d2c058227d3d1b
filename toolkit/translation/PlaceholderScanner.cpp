/*
 * Looks through UTF-8 text for the next "@" or "{" and lets the matcher for that form accept or
 * refuse the spot. A refused spot costs one byte, and the search goes on right behind it. Nothing
 * is kept between calls, so a caller walks a text by passing the end of the last match as the new
 * start.
 */
#include "toolkit/translation/PlaceholderScanner.h"

#include <cstdint>
#include <string>

namespace Norvale::Translation {
namespace {

using Functional::Maybe::Maybe;
using Functional::Maybe::ToMaybe;

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsWhiteSpace(char32_t c) {
    switch (c) {
        case U'\t':
        case U'\n':
        case U'\v':
        case U'\f':
        case U'\r':
        case U' ':
        case U'\u0085':
        case U'\u00A0':
        case U'\u1680':
        case U'\u2028':
        case U'\u2029':
        case U'\u202F':
        case U'\u205F':
        case U'\u3000':
            return true;
        default:
            return c >= U'\u2000' && c <= U'\u200A';
    }
}

// Length of the UTF-8 sequence at `at` when it encodes white space; 0 otherwise (invalid bytes
// included: they are ordinary name characters).
std::size_t WhiteSpaceLength(std::string_view text, std::size_t at) {
    // A continuation byte falls through to the last branch and gives 0, so callers may step
    // through a text byte by byte.
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return IsWhiteSpace(lead) ? 1 : 0;
    std::size_t length = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else {
        return 0;  // four-byte sequences hold no white space
    }
    // A sequence cut off by the end of the text is no white space, and the loop below must not
    // read past the end.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C2 A0 starts as 2 and becomes (2 << 6) | 0x20 =
        // 0xA0, the non-breaking space.
        code = (code << 6) | (next & 0x3F);
    }
    return IsWhiteSpace(code) ? length : 0;
}

std::int32_t PositionOf(std::string_view digits) {
    constexpr std::uint64_t limit = Placeholder::InvalidPosition;
    std::uint64_t number = 0;
    for (const char digit : digits) {
        number = number * 10 + static_cast<std::uint64_t>(digit - '0');
        // Stopping once past the limit keeps a digit run of any length from overflowing the 64-bit
        // number.
        if (number > limit) break;
    }
    if (number >= limit) return Placeholder::InvalidPosition - 1;
    // "@%0" gives -1, which is no valid list index; leading zeros do not count, so "@%01" gives 0
    // like "@%1".
    return static_cast<std::int32_t>(number) - 1;
}

// Expects "@%" at `at`, which the caller has checked; without a digit behind it there is no match.
Maybe<PlaceholderMatch> PositionalAt(std::string_view text, std::size_t at) {
    std::size_t end = at + 2;
    while (end < text.size() && IsAsciiDigit(text[end])) ++end;
    if (end == at + 2) return Functional::Maybe::Nothing;
    const auto whole = text.substr(at, end - at);
    return ToMaybe(PlaceholderMatch{
        at, whole.size(),
        Placeholder(std::string(whole), std::string(), PositionOf(whole.substr(2)), false)});
}

Maybe<PlaceholderMatch> BracedAt(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && text[end] != '{' && text[end] != '}') {
        if (WhiteSpaceLength(text, end) > 0) break;
        ++end;
    }
    // Another "{" also ends the name without a match: "{a{b}}" fails at 0, and the search then
    // finds "{b}" at 2.
    if (end >= text.size() || text[end] != '}' || end == at + 1) return Functional::Maybe::Nothing;
    const auto inner = text.substr(at + 1, end - at - 1);
    // "{#}": the optional "#" gives way so that the name can have its one character.
    const bool isKey = inner.size() > 1 && inner.front() == '#';
    const auto name = isKey ? inner.substr(1) : inner;
    const auto whole = text.substr(at, end + 1 - at);
    return ToMaybe(PlaceholderMatch{
        at, whole.size(),
        Placeholder(std::string(whole), std::string(name), Placeholder::InvalidPosition, isKey)});
}

}  // namespace

Maybe<PlaceholderMatch> FindPlaceholder(std::string_view text, std::size_t from) {
    for (auto at = text.find_first_of("@{", from); at != std::string_view::npos;
         at = text.find_first_of("@{", at + 1)) {
        auto match = text[at] == '@'
                         ? (at + 1 < text.size() && text[at + 1] == '%' ? PositionalAt(text, at)
                                                                        : Maybe<PlaceholderMatch>())
                         : BracedAt(text, at);
        if (match.HasValue()) return match;
    }
    return Functional::Maybe::Nothing;
}

}  // namespace Norvale::Translation

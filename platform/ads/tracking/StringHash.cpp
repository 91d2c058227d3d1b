/*
 * Hashes UTF-8 text as if it were UTF-16: NextCodePoint decodes one code point at a time, and
 * StringHash splits it into units that feed two lanes in turn. Unsigned arithmetic keeps the
 * overflow well defined.
 */
#include "platform/ads/tracking/StringHash.h"

namespace Norvale::XAds::Scripts {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// The next code point of `text` from `at`, moving `at` past it.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t point = 0;
    // The smallest code point allowed for this length; anything below it is an overlong encoding
    // and is replaced.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1, point = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2, point = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3, point = lead & 0x07, least = 0x10000;
    } else {
        return Replacement;
    }
    for (int i = 0; i < length; ++i) {
        if (at >= text.size()) return Replacement;
        const auto next = static_cast<unsigned char>(text[at]);
        // The offending byte is not consumed, so it is decoded next as a possible lead byte.
        if ((next & 0xC0) != 0x80) return Replacement;
        point = (point << 6) | (next & 0x3F);
        ++at;
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return Replacement;
    }
    return point;
}

}  // namespace

std::int32_t StringHash(std::string_view utf8) {
    std::uint32_t lanes[2] = {5381, 5381};
    std::size_t lane = 0;
    // False once a 0 unit has been met.
    const auto add = [&](std::uint32_t unit) {
        if (unit == 0) return false;
        // For "a", lane 0 becomes (5381 * 33) ^ 97 = 177604 and lane 1 stays 5381.
        lanes[lane] = (lanes[lane] * 33u) ^ unit;
        lane ^= 1;
        return true;
    };
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t point = NextCodePoint(utf8, at);
        if (point >= 0x10000) {
            const char32_t offset = point - 0x10000;
            // U+1F600 becomes the units 0xD83D and 0xDE00, one for each lane.
            if (!add(0xD800 + (offset >> 10)) || !add(0xDC00 + (offset & 0x3FF))) break;
        } else if (!add(point)) {
            break;
        }
    }
    return static_cast<std::int32_t>(lanes[0] + lanes[1] * 1566083941u);
}

}  // namespace Norvale::XAds::Scripts

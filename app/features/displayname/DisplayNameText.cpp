/*
 * Walks UTF-8 text one code point at a time to measure, trim and cut it by UTF-16 units. Length,
 * Trim and Cut each step forward by the byte count Decode reports, and nothing is kept between
 * calls. A malformed byte is stepped over alone, counts one unit and stays in the result.
 */
#include "app/features/displayname/DisplayNameText.h"

#include <cstdint>

namespace Norvale::Features::DisplayName::DisplayNameText {
namespace {

struct CodePoint {
    char32_t value = 0;
    std::size_t bytes = 1;
    bool valid = false;
};

// The code point that starts at `at`; an invalid sequence is one byte of no code point.
CodePoint Decode(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) return {lead, 1, true};
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return {};
    }
    // A sequence cut off by the end of the text is malformed; the default result still advances
    // one byte, so the callers' loops end.
    if (at + length > text.size()) return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {};
        value = (value << 6) | (next & 0x3F);
    }
    // The minimum turns down overlong forms: C0 80 decodes to 0, below 0x80. Surrogate halves are
    // no characters in UTF-8 either.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
    return {value, length, true};
}

std::size_t Units(const CodePoint& point) {
    return point.valid && point.value >= 0x10000 ? 2 : 1;
}

bool IsWhiteSpace(const CodePoint& point) {
    if (!point.valid) return false;
    const char32_t c = point.value;
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

}  // namespace

std::size_t Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint point = Decode(text, at);
        units += Units(point);
        at += point.bytes;
    }
    return units;
}

std::string Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool seen = false;
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint point = Decode(text, at);
        if (!IsWhiteSpace(point)) {
            // The start is fixed once while the end follows each later character, so inner white
            // space stays: "  a b " gives bytes 2 to 5, "a b".
            if (!seen) begin = at;
            seen = true;
            end = at + point.bytes;
        }
        at += point.bytes;
    }
    return seen ? std::string(text.substr(begin, end - begin)) : std::string();
}

std::string Cut(std::string_view text, std::size_t maximum) {
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const CodePoint point = Decode(text, at);
        // Stopping, not skipping, keeps the result a prefix: "a😀" with a maximum of 2 gives "a",
        // as 1 + 2 exceeds 2.
        if (units + Units(point) > maximum) break;
        units += Units(point);
        at += point.bytes;
    }
    return std::string(text.substr(0, at));
}

std::string Limit(std::string_view text, std::size_t maximum) {
    return Cut(Trim(text), maximum);
}

}  // namespace Norvale::Features::DisplayName::DisplayNameText

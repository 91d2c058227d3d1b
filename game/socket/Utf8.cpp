/*
 * Walks the text one sequence at a time and builds a new string only once a check fails, so valid
 * input costs a single scan.
 */
#include "game/socket/Utf8.h"

#include <cstddef>

namespace Norvale::Features::Gameplay::Infrastructure {
namespace {

// The length of the valid sequence starting at `i`, or 0 when none starts there.
std::size_t SequenceLength(const std::string& text, std::size_t i) {
    // Plain char may be signed, and a byte such as 0xE2 would then compare as negative.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // Bounds for the second byte, narrowed below for four leads: E0 and F0 would otherwise admit
    // overlong forms, ED surrogates, and F4 values above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Must come before the reads below, which would run past a sequence cut off at the end.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

void MakeValidUtf8(std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) break;
        i += length;
    }
    if (i == text.size()) return;
    std::string repaired = text.substr(0, i);
    while (i < text.size()) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) {
            repaired += "\xEF\xBF\xBD";
            // Only one byte is skipped, so the next is tested afresh: "a", 0xFF, "b" becomes five
            // bytes, three of them U+FFFD.
            ++i;
        } else {
            repaired.append(text, i, length);
            i += length;
        }
    }
    text = std::move(repaired);
}

}  // namespace Norvale::Features::Gameplay::Infrastructure

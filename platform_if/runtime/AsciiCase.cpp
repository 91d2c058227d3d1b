/*
 * Folds and compares text byte by byte, so folding never changes a length.
 */
#include "platform_if/runtime/AsciiCase.h"

namespace System::Text {

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (auto& c : lower) c = ToLower(c);
    return lower;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    // Equal lengths also keep the index into right within bounds below.
    if (left.size() != right.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (ToLower(left[i]) != ToLower(right[i])) return false;
    }
    return true;
}

}  // namespace System::Text

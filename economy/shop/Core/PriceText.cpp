/*
 * Formats through std::to_chars, which ignores the locale, so the decimal separator is a point
 * everywhere.
 */
#include "economy/shop/Core/PriceText.h"

#include <algorithm>
#include <charconv>

namespace Norvale::Features::Shop::Core {

std::string PriceText(float price) {
    // Seven digits need at most 13 characters, as in "-1.234567e-38", so the conversion cannot run
    // out of room.
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, price, std::chars_format::general, 7).ptr;
    std::string text(buffer, end);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

}  // namespace Norvale::Features::Shop::Core

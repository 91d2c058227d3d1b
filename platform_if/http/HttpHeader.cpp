#include "platform_if/http/HttpHeader.h"

#include <algorithm>

namespace Engine {

bool HeaderNameEquals(std::string_view left, std::string_view right) {
    const auto lower = [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
    };
    return std::ranges::equal(left, right, [&](char a, char b) {
        return lower(static_cast<unsigned char>(a)) == lower(static_cast<unsigned char>(b));
    });
}

}  // namespace Engine

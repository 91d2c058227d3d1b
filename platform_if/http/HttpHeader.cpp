/*
 * Compares, checks and parses HTTP header text by plain ASCII rules, whatever the locale.
 * ReadHeaderLine takes one line at a time and keeps its state in the list itself: the last entry
 * is the one a folded line extends.
 */
#include "platform_if/http/HttpHeader.h"

#include <algorithm>

namespace Engine {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

bool HeaderNameEquals(std::string_view left, std::string_view right) {
    const auto lower = [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
    };
    return std::ranges::equal(left, right, [&](char a, char b) {
        return lower(static_cast<unsigned char>(a)) == lower(static_cast<unsigned char>(b));
    });
}

bool IsHeaderToken(std::string_view name) {
    constexpr std::string_view Symbols = "!#$%&'*+-.^_`|~";
    return !name.empty() && std::ranges::all_of(name, [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               Symbols.find(c) != std::string_view::npos;
    });
}

// The length of 3 is given because the text would otherwise end at its own NUL and leave that
// character unchecked.
bool IsHeaderValueSafe(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

void ReadHeaderLine(std::string_view line, HttpHeaders& headers) {
    if (line.starts_with("HTTP/")) {
        headers.clear();
        return;
    }
    // Tested before the colon search, since a folded line may hold a colon of its own. With no
    // header to extend, it is dropped.
    if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        const auto continued = Trim(line);
        if (!headers.empty() && !continued.empty()) {
            headers.back().value += ' ';
            headers.back().value += continued;
        }
        return;
    }
    // Only the first colon separates, so "A: b:c" gives the value "b:c".
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return;
    const auto name = Trim(line.substr(0, colon));
    if (name.empty()) return;
    headers.push_back({std::string(name), std::string(Trim(line.substr(colon + 1)))});
}

}  // namespace Engine

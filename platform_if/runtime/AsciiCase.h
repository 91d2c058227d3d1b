#pragma once
// ASCII letter case for names that machines compare: header names, enumeration and key names,
// culture codes. Only A-Z and a-z change or match across case; every other byte (UTF-8 included)
// stays as it is, whatever the process's locale.
//
//   System::Text::EqualsIgnoreCase("Set-Cookie", "set-cookie")   // true
//   System::Text::ToLower("EN_us")                               // "en_us"

#include <string>
#include <string_view>

namespace System::Text {

constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string ToLower(std::string_view text);

bool EqualsIgnoreCase(std::string_view left, std::string_view right);

}  // namespace System::Text

#include "core/json/CamelCase.h"

namespace Norvale::Json {

namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string ToCamelCase(std::string_view name) {
    std::string result(name);
    for (std::size_t i = 0; i < result.size() && IsUpper(result[i]); ++i) {
        const bool startsWord = i > 0 && i + 1 < result.size() && IsLower(result[i + 1]);
        if (startsWord) break;
        result[i] = ToLower(result[i]);
    }
    return result;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    if (left.size() != right.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (ToLower(left[i]) != ToLower(right[i])) return false;
    }
    return true;
}

}  // namespace Norvale::Json

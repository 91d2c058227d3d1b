/*
 * Works on a copy from the front and stops at the first character that is not a capital or that
 * starts a new word.
 */
#include "core/json/CamelCase.h"

#include "platform_if/runtime/AsciiCase.h"

namespace Norvale::Json {

namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

}  // namespace

std::string ToCamelCase(std::string_view name) {
    std::string result(name);
    for (std::size_t i = 0; i < result.size() && IsUpper(result[i]); ++i) {
        // In URLValue the V at index 3 is followed by a, so the run ends there; i > 0 still lets
        // the U of UserId change.
        const bool startsWord = i > 0 && i + 1 < result.size() && IsLower(result[i + 1]);
        if (startsWord) break;
        result[i] = System::Text::ToLower(result[i]);
    }
    return result;
}

}  // namespace Norvale::Json

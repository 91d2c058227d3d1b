/*
 * Decides the table format from the length and the characters of the first line.
 */
#include "toolkit/translation/FormatChecker.h"

namespace Norvale::Translation {
namespace {

constexpr std::string_view Header = "TID ID;";

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

bool FormatChecker::IsLocalizationFormat(std::string_view selectedLanguage,
                                         std::string_view /*fallbackLanguage*/) const {
    const auto firstLine = selectedLanguage.substr(0, selectedLanguage.find('\n'));
    // The length is compared first, so both letter positions exist when they are read: seven
    // header characters plus two, as in "TID ID;es".
    return firstLine.size() == Header.size() + 2 && firstLine.starts_with(Header) &&
           IsAsciiLetter(firstLine[Header.size()]) && IsAsciiLetter(firstLine[Header.size() + 1]);
}

}  // namespace Norvale::Translation

/*
 * Upper-cases a copy of the key byte by byte, leaving the caller's text alone.
 */
#include "toolkit/translation/KeyCase.h"

namespace Norvale::Translation {

std::string ToUpperKey(std::string_view key) {
    std::string upper(key);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace Norvale::Translation

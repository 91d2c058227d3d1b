/*
 * Strips the three-byte UTF-8 mark from the front of a table text; other text, empty included,
 * passes through unchanged.
 */
#include "toolkit/translation/client/TableText.h"

#include <string_view>

namespace Norvale::VantaTranslationClient {

std::string WithoutByteOrderMark(std::string text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    if (std::string_view(text).starts_with(mark)) text.erase(0, mark.size());
    return text;
}

}  // namespace Norvale::VantaTranslationClient

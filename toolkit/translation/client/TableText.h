#pragma once
// Table texts as the translator reads them: a UTF-8 byte-order mark at the start is not text.

#include <string>

namespace Norvale::VantaTranslationClient {

std::string WithoutByteOrderMark(std::string text);

}  // namespace Norvale::VantaTranslationClient

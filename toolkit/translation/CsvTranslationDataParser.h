/*
 * Offers the CSV table reader behind the common parser interface, so that callers can hold either
 * format's parser in the same way.
 */
#pragma once
// The TID table format (see CsvTableReader.h).

#include "toolkit/translation/CsvTableReader.h"
#include "toolkit/translation/TranslationDataParser.h"

#include <string_view>

namespace Norvale::Translation {

class CsvTranslationDataParser : public TranslationDataParser {
  public:
    // These repeat the reader's own constants by reference to them, so the two can't drift apart.
    static constexpr std::string_view TextIdKey = CsvTable::TextIdKey;
    static constexpr std::string_view TextIdQuotedKey = CsvTable::TextIdQuotedKey;
    static constexpr char Spliter = CsvTable::Spliter;

    std::shared_ptr<TranslationMap> Parse(
        std::span<const std::string_view> languagesData) const override;
};

}  // namespace Norvale::Translation

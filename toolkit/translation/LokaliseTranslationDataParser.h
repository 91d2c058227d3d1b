#pragma once
// The key-value export format of the outside localisation service (see LokaliseTableReader.h).

#include "toolkit/translation/LokaliseTableReader.h"
#include "toolkit/translation/TranslationDataParser.h"

namespace Norvale::Translation {

class LokaliseTranslationDataParser : public TranslationDataParser {
  public:
    static constexpr char Spliter = LokaliseTable::Spliter;

    std::shared_ptr<TranslationMap> Parse(
        std::span<const std::string_view> languagesData) const override;
};

}  // namespace Norvale::Translation

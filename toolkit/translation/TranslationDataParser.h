#pragma once

#include "toolkit/translation/TranslationMaps.h"

#include <memory>
#include <span>
#include <string_view>

namespace Norvale::Translation {

// Turns table texts into one new translation map. The texts come in order of precedence (selected
// language, fallback language, templates): for a key in several, the first text wins.
class TranslationDataParser {
  public:
    virtual ~TranslationDataParser() = default;
    virtual std::shared_ptr<TranslationMap> Parse(
        std::span<const std::string_view> languagesData) const = 0;
};

}  // namespace Norvale::Translation

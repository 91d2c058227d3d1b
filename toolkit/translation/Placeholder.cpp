/*
 * Keeps a placeholder's parts exactly as given, unchecked, and derives the lookup key on request.
 */
#include "toolkit/translation/Placeholder.h"

#include "toolkit/translation/KeyCase.h"

#include <utility>

namespace Norvale::Translation {

Placeholder::Placeholder(std::string text, std::string name, std::int32_t position,
                         bool isTranslationKey)
    : text_(std::move(text)),
      name_(std::move(name)),
      position_(position),
      isTranslationKey_(isTranslationKey) {}

// "other_key" gives "OTHER_KEY"; the stored name keeps its case.
std::string Placeholder::KeyName() const {
    return ToUpperKey(name_);
}

}  // namespace Norvale::Translation

/*
 * Gives callers empty maps, held by shared handle, that they then fill with Put.
 */
#include "toolkit/translation/TranslationMaps.h"

namespace Norvale::Translation {

std::shared_ptr<TranslationMap> NewTranslationMap() {
    return TranslationMap::Empty();
}

std::shared_ptr<NamedValues> NewNamedValues() {
    return NamedValues::Empty();
}

}  // namespace Norvale::Translation

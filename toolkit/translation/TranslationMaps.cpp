#include "toolkit/translation/TranslationMaps.h"

namespace Norvale::Translation {

std::shared_ptr<TranslationMap> NewTranslationMap() {
    return std::make_shared<TranslationMap>();
}

std::shared_ptr<NamedValues> NewNamedValues() {
    return std::make_shared<NamedValues>();
}

}  // namespace Norvale::Translation

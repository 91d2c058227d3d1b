#include "toolkit/translation/MapExtensionMethods.h"

namespace Norvale::Translation {

void MergeWith(TranslationMap& target, const TranslationMap& toMerge) {
    for (const auto& key : toMerge.Keys()) target.Put(key, toMerge.Get(key).Value());
}

}  // namespace Norvale::Translation

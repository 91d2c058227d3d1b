/*
 * Overwrites or adds entries one key at a time; a self-merge returns at once, unchanged.
 */
#include "toolkit/translation/MapExtensionMethods.h"

namespace Norvale::Translation {

void MergeWith(TranslationMap& target, const TranslationMap& toMerge) {
    if (&target == &toMerge) return;
    for (const auto& key : toMerge.Keys()) target.Put(key, toMerge[key]);
}

}  // namespace Norvale::Translation

#pragma once

#include "toolkit/translation/TranslationMaps.h"

namespace Norvale::Translation {

// Sets every entry of `toMerge` in `target`, in `toMerge`'s key order: present keys get the new
// text, absent ones are added. `toMerge` is not changed.
void MergeWith(TranslationMap& target, const TranslationMap& toMerge);

}  // namespace Norvale::Translation

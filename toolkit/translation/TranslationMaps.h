#pragma once
// The maps of the translator: key to text (keys upper-cased), and name to placeholder value. Maps
// are objects with identity, shared by handle: parameters built once are seen by every holder, as
// is a value put into them later.

#include "core/collections/Map.h"
#include "toolkit/translation/ParamValue.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Translation {

using TranslationMap = Collections::Map<std::string, std::string>;
using NamedValues = Collections::Map<std::string, ParamValue>;
// Positional values in order: the first is "@%1".
using PositionalValues = std::vector<ParamValue>;

std::shared_ptr<TranslationMap> NewTranslationMap();
std::shared_ptr<NamedValues> NewNamedValues();

}  // namespace Norvale::Translation

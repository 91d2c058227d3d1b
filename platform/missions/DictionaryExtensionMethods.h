#pragma once
// The rule by which an event's values satisfy a task's conditions.

#include "platform/missions/MissionValues.h"

namespace Norvale::Platform::Missions::DictionaryExtensionMethods {

// Whether every entry of `source` is in `parameters` with exactly the same text. Extra entries of
// `parameters` do not matter; fewer entries than `source` never match.
bool MatchesAll(const Parameters& source, const Parameters& parameters);

}  // namespace Norvale::Platform::Missions::DictionaryExtensionMethods

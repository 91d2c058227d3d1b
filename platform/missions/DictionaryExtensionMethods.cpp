/*
 * Tests whether one string map is contained in another, by size first and then by one lookup per
 * required entry.
 */
#include "platform/missions/DictionaryExtensionMethods.h"

namespace Norvale::Platform::Missions::DictionaryExtensionMethods {

bool MatchesAll(const Parameters& source, const Parameters& parameters) {
    if (parameters.size() < source.size()) return false;
    for (const auto& [key, value] : source) {
        const auto found = parameters.find(key);
        if (found == parameters.end() || found->second != value) return false;
    }
    // An empty source gets here without a lookup, so it matches any map.
    return true;
}

}  // namespace Norvale::Platform::Missions::DictionaryExtensionMethods

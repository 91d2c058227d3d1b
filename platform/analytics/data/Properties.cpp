/*
 * Builds, merges, compares and prints ordered properties, leaving the merge to
 * DictionaryExtensions and the comparison and text of single values to PropertyValue.
 */
#include "platform/analytics/data/Properties.h"

#include "platform/analytics/data/DictionaryExtensions.h"

namespace Norvale::Analytics {

Properties::Properties(std::initializer_list<std::pair<std::string, PropertyValue>> pairs) {
    for (const auto& [key, value] : pairs) map_.Set(key, value);
}

Properties Properties::Merge(const Map& other) const {
    return Properties(Helper::DictionaryExtensions::Merge(map_, other));
}

bool Properties::Equals(const Properties& other) const {
    // Walks only this object's keys, so an empty one equals any other; matching both ways takes a
    // call from each side.
    for (const auto& [key, value] : map_) {
        const auto found = other.map_.find(key);
        if (found == other.map_.end() || !value.Equals(found->second)) return false;
    }
    return true;
}

std::string Properties::GetLog() const {
    std::string log;
    for (const auto& [key, value] : map_) {
        log += "Key: ";
        log += key;
        log += " - Value: ";
        log += value.ToString();
        log += "\n";
    }
    return log;
}

}  // namespace Norvale::Analytics

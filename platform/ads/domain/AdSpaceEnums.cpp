/*
 * Converts the advertising enumerations to their member names and back. Each name table is indexed
 * by the numeric value of its enumeration, so the printing overloads share one bounds-checked
 * lookup, and the lower-case forms are derived from the printed names. Parsing an event type
 * searches the same table that prints it.
 */
#include "platform/ads/domain/AdSpaceEnums.h"

#include "platform_if/runtime/AsciiCase.h"

#include <algorithm>
#include <array>

namespace Norvale::XAds::Scripts {
namespace {

// The order must match the values of AdSpaceEventType, as the index is the value in both
// directions: "Click" at index 8 is value 8.
constexpr std::array<std::string_view, 17> EventTypeNames = {
    "Requested",  "Prebid",        "Loaded",    "FailedLoad", "StatusNotReady", "StatusReady",
    "Show",       "FailedShow",    "Click",     "Canceled",   "Closed",         "Completed",
    "Impression", "IntentionShow", "Relocated", "NotReady",   "Hidden"};

template <std::size_t N, class E>
std::string_view NameIn(const std::array<std::string_view, N>& names, E value) {
    const auto index = static_cast<std::int32_t>(value);
    // A cast can put a number without a member into an enumeration, so the index is checked before
    // the table is read.
    if (index < 0 || index >= static_cast<std::int32_t>(N)) return {};
    return names[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view ToString(AdSpaceType type) {
    static constexpr std::array<std::string_view, 3> names = {"BANNER", "INTERSTITIAL",
                                                              "REWARDED_VIDEO"};
    return NameIn(names, type);
}

std::string_view ToString(AdSpacePosition position) {
    static constexpr std::array<std::string_view, 2> names = {"TOP", "BOTTOM"};
    return NameIn(names, position);
}

std::string_view ToString(AdSpaceServer server) {
    static constexpr std::array<std::string_view, 3> names = {"DFP", "APS_DFP", "ADMOB"};
    return NameIn(names, server);
}

std::string_view ToString(AdSpaceEventType type) {
    return NameIn(EventTypeNames, type);
}

std::string LowerCaseName(AdSpaceServer server) {
    return System::Text::ToLower(ToString(server));
}

std::string LowerCaseName(AdSpacePosition position) {
    return System::Text::ToLower(ToString(position));
}

std::optional<AdSpaceEventType> ParseAdSpaceEventType(std::string_view name) {
    const auto found = std::find(EventTypeNames.begin(), EventTypeNames.end(), name);
    if (found == EventTypeNames.end()) return std::nullopt;
    // The distance from the start is the value: "FailedLoad" is found at index 3.
    return static_cast<AdSpaceEventType>(found - EventTypeNames.begin());
}

}  // namespace Norvale::XAds::Scripts

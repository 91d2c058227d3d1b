/*
 * Picks the decimal and group separators for a culture from a fixed table. A culture name is first
 * brought to the table's spelling, then looked up whole, then by its language part, and ends at
 * the invariant format if both miss. CurrentCulture feeds the same lookup with the name the
 * installed system information reports.
 */
#include "platform_if/device/NumberFormatInfo.h"

#include "platform_if/device/SystemInfo.h"
#include "platform_if/runtime/AsciiCase.h"

#include <algorithm>
#include <array>
#include <string>

namespace Engine {
namespace {

// Format's two texts are the decimal separator first, then the group separator.
struct CultureEntry {
    std::string_view Name;
    NumberFormatInfo Format;
};

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";

// Languages first written as their most common region writes them; regions that differ from
// their language follow under their full name. Names are lower case, "-" separated.
constexpr std::array kCultures{
    CultureEntry{"ar", {".", ","}},
    CultureEntry{"cs", {",", kNoBreakSpace}},
    CultureEntry{"da", {",", "."}},
    CultureEntry{"de", {",", "."}},
    CultureEntry{"de-at", {",", kNoBreakSpace}},
    CultureEntry{"de-ch", {".", "\u2019"}},
    CultureEntry{"el", {",", "."}},
    CultureEntry{"en", {".", ","}},
    CultureEntry{"en-za", {",", kNoBreakSpace}},
    CultureEntry{"es", {",", "."}},
    CultureEntry{"es-mx", {".", ","}},
    CultureEntry{"es-us", {".", ","}},
    CultureEntry{"fi", {",", kNoBreakSpace}},
    CultureEntry{"fr", {",", kNarrowNoBreakSpace}},
    CultureEntry{"fr-ch", {",", kNarrowNoBreakSpace}},
    CultureEntry{"he", {".", ","}},
    CultureEntry{"hi", {".", ","}},
    CultureEntry{"hu", {",", kNoBreakSpace}},
    CultureEntry{"id", {",", "."}},
    CultureEntry{"it", {",", "."}},
    CultureEntry{"it-ch", {".", "\u2019"}},
    CultureEntry{"ja", {".", ","}},
    CultureEntry{"ko", {".", ","}},
    CultureEntry{"ms", {".", ","}},
    CultureEntry{"nb", {",", kNoBreakSpace}},
    CultureEntry{"nl", {",", "."}},
    CultureEntry{"pl", {",", kNoBreakSpace}},
    CultureEntry{"pt", {",", "."}},
    CultureEntry{"pt-pt", {",", kNoBreakSpace}},
    CultureEntry{"ro", {",", "."}},
    CultureEntry{"ru", {",", kNoBreakSpace}},
    CultureEntry{"sk", {",", kNoBreakSpace}},
    CultureEntry{"sv", {",", kNoBreakSpace}},
    CultureEntry{"th", {".", ","}},
    CultureEntry{"tr", {",", "."}},
    CultureEntry{"uk", {",", kNoBreakSpace}},
    CultureEntry{"vi", {",", "."}},
    CultureEntry{"zh", {".", ","}},
};

// Compares exactly, so callers must pass a lower-case name with "-" separators. The pointer leads
// into the constant table and stays valid for the whole run.
const NumberFormatInfo* Find(std::string_view name) {
    const auto entry = std::find_if(kCultures.begin(), kCultures.end(),
                                    [&](const CultureEntry& e) { return e.Name == name; });
    return entry == kCultures.end() ? nullptr : &entry->Format;
}

}  // namespace

NumberFormatInfo NumberFormatInfo::ForCulture(std::string_view cultureName) {
    // "de_CH" becomes "de-ch" in these two steps, the form the table's names have.
    std::string name = System::Text::ToLower(cultureName);
    std::replace(name.begin(), name.end(), '_', '-');
    if (const auto* format = Find(name)) return *format;
    // "zh-Hant-TW" and "sr-Latn" fall back to their language.
    if (const auto* format = Find(std::string_view(name).substr(0, name.find('-')))) {
        // "zh-hant-tw" is cut at its first "-" to "zh". A name without "-" is looked up whole a
        // second time and misses again. The copy's views point at literals, so they outlive the
        // local `name`.
        return *format;
    }
    return Invariant();
}

NumberFormatInfo NumberFormatInfo::CurrentCulture() {
    // Asks the slot directly because SystemInfo::Current throws when nothing is installed, while
    // here that case must give the invariant format.
    const auto system = SystemInfo::Slot().Current();
    return system ? ForCulture(system->CultureName()) : Invariant();
}

}  // namespace Engine

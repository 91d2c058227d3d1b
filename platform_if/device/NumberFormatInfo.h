#pragma once
// How a culture writes numbers: its decimal and group separators. The device's culture is the
// one SystemInfo reports; a culture the table lacks, and a device without system information,
// write numbers the invariant way ("1,234.5").
//
//   const auto format = Engine::NumberFormatInfo::CurrentCulture();   // de-DE: "," and "."

#include <string_view>

namespace Engine {

struct NumberFormatInfo {
    std::string_view DecimalSeparator;
    std::string_view GroupSeparator;

    static NumberFormatInfo Invariant() { return {".", ","}; }
    // `cultureName` as "language-REGION" ("de-CH"), "language_REGION" or "language" ("de"), in
    // any letter case: the region's own entry first, then the language's.
    static NumberFormatInfo ForCulture(std::string_view cultureName);
    static NumberFormatInfo CurrentCulture();

    bool operator==(const NumberFormatInfo&) const = default;
};

}  // namespace Engine

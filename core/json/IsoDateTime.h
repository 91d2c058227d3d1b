#pragma once
// ISO 8601 text for dates and the day-time text for time spans, as the JSON layer writes and
// reads them. A date's text ends with its kind: "Z" for UTC, the device zone's offset for a local
// date ("+02:00"), nothing for an unspecified one. Time spans are counted in ticks of 100 ns.
//
//   FormatDate(utc, DateForm::Iso)        -> "2024-03-01T10:00:00Z" ("...:00.25Z" with a fraction)
//   FormatDate(utc, DateForm::RoundTrip)  -> "2024-03-01T10:00:00.0000000Z"
//   ParseDate("2024-03-01T12:00:00+02:00")  -> 10:00 UTC
//   FormatTimeSpan(900'000'000)           -> "00:01:30"

#include "core/json/JsonValue.h"
#include "core/maybe/Maybe.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Norvale::Json {

enum class DateForm {
    // Seconds always, then a fraction of up to seven digits only when it is not zero.
    Iso,
    // Always seven fractional digits.
    RoundTrip,
};

std::string FormatDate(const DateTime& value, DateForm form);

// A UTC date: a date, optionally with a time ("T" or a space between) to seconds and any
// fraction, then "Z", an offset ("+02:00", "-0130") or nothing (read as UTC, as the servers and
// the stores write their dates). Nothing for any other text and for instants outside the years
// 1 to 9999.
Functional::Maybe::Maybe<DateTime> ParseDate(std::string_view text);

// "[-][d.]hh:mm:ss[.fffffff]": days only when there are any, the fraction only when not zero.
std::string FormatTimeSpan(std::int64_t ticks);

// "[-]d", "[-][d.]hh:mm" or "[-][d.]hh:mm:ss[.f...]" in ticks of 100 ns.
Functional::Maybe::Maybe<std::int64_t> ParseTimeSpan(std::string_view text);

}  // namespace Norvale::Json

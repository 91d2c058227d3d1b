#pragma once
// Dates and durations as the game stores and shows them.
//
//   DateUtils::SerializeTime(DateTime(2026, 6, 1, 10, 0, 0, DateTimeKind::Utc))
//       -> "2026-06-01T10:00:00.0000000Z"   (a local date ends with its offset, "+02:00";
//                                             an unspecified one with nothing)
//   DateUtils::DeserializeTime("")          -> 0001-01-01 00:00:00
//   DateUtils::Prettify(TimeSpan::FromHours(26))  -> "1d 2h"
//   DateUtils::Divide(TimeSpan::FromMinutes(89), TimeSpan::FromMinutes(30))  -> 2

#include "core/maybe/Maybe.h"
#include "platform_if/runtime/DateTime.h"
#include "platform_if/runtime/TimeSpan.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Norvale::Application::DateUtils {

// The round-trip format: seven fractional digits, then the kind.
inline constexpr const char* TimeFormat = "O";

std::string SerializeTime(const System::DateTime& date);
// "" is DateTime::MinValue(). Any other text must be exactly in the round-trip format: "Z" gives
// a UTC date, an offset a local date (converted to the device's zone), nothing an unspecified
// one. Throws System::FormatException otherwise.
System::DateTime DeserializeTime(std::string_view text);
// Throws System::ArgumentNullException for an absent text.
System::DateTime DeserializeTime(const Functional::Maybe::Maybe<std::string>& text);
// From the components: "1d 2h" with days, else "2h 0m" with hours, else "0m 59s".
std::string Prettify(System::TimeSpan duration);
// How many whole times b fits in a, by tick counts truncated toward zero. Throws
// System::ArgumentOutOfRangeException ("b") for a zero span and for a quotient beyond 64 bits.
std::int64_t Divide(System::TimeSpan a, System::TimeSpan b);

}  // namespace Norvale::Application::DateUtils

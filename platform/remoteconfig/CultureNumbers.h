#pragma once
// Numbers as the platform's configuration values write them: integers in plain decimal digits,
// other numbers in the device culture's decimal separator, so that a value written in one culture
// reads back in it.
//
//   FormatDouble(0.5, NumberFormatInfo::ForCulture("de-DE"));         // "0,5"
//   ParseDouble(" -1.234,5e2 ", NumberFormatInfo::ForCulture("de"));  // Parsed, -123450

#include "platform_if/device/NumberFormatInfo.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Norvale::Platform::RemoteConfigurations::Domain::CultureNumbers {

enum class ParseStatus { Parsed, BadFormat, Overflow };

template <class T>
struct ParseResult {
    ParseStatus Status = ParseStatus::BadFormat;
    T Value{};
};

// White space around, an optional sign, ASCII decimal digits; Overflow outside the 32-bit range.
ParseResult<std::int32_t> ParseInt32(std::string_view text);

// White space around, an optional sign, digits with the culture's group separators before its
// decimal separator, an optional exponent ("e" or "E", an optional sign, digits). A group
// separator that is a no-break space also matches a plain space. Overflow when the magnitude is
// beyond the type's range; a magnitude below it reads as zero or the nearest subnormal.
ParseResult<float> ParseSingle(std::string_view text, const Engine::NumberFormatInfo& format);
ParseResult<double> ParseDouble(std::string_view text, const Engine::NumberFormatInfo& format);

// The shortest text that reads back as the same value, with the culture's decimal separator.
std::string FormatSingle(float value, const Engine::NumberFormatInfo& format);
std::string FormatDouble(double value, const Engine::NumberFormatInfo& format);

}  // namespace Norvale::Platform::RemoteConfigurations::Domain::CultureNumbers

/*
 * Converts between numbers and culture-written text without touching the C locale: the caller
 * passes the culture's format in. ParseSingle and ParseDouble share ParseFloating, which has
 * Normalize rewrite the text into the invariant form, lets std::from_chars convert it, and uses
 * the magnitude Normalize worked out to sort a value out of range into overflow or underflow.
 * ParseInt32 does its own digit loop and needs no culture. Writing goes the other way: the
 * invariant text first, then the decimal separator swapped in.
 */
#include "platform/remoteconfig/CultureNumbers.h"

#include "platform_if/runtime/Object.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Norvale::Platform::RemoteConfigurations::Domain::CultureNumbers {
namespace {

// The range from '\t' to '\r' holds tab, line feed, vertical tab, form feed and carriage return.
// No-break spaces are not among them.
bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The result is a view into the caller's characters, and a text of white space alone comes back
// empty.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Consumes `symbol` at the start of `text`. A no-break space in the symbol also matches a plain
// space, as people type it.
bool Consume(std::string_view& text, std::string_view symbol) {
    // An empty symbol would match without shortening the text, and the loop in Normalize would
    // then not advance.
    if (symbol.empty()) return false;
    if (text.starts_with(symbol)) {
        text.remove_prefix(symbol.size());
        return true;
    }
    if ((symbol == "\u00A0" || symbol == "\u202F") && text.starts_with(' ')) {
        // The plain space is one byte, while the symbols it stands in for take two or three in
        // UTF-8, so symbol.size() would remove too much.
        text.remove_prefix(1);
        return true;
    }
    return false;
}

// A culture-written number in the invariant form std::from_chars reads, with what tells an
// overflow from an underflow when the value is out of range.
struct Normalized {
    // A leading '+' is left out, since std::from_chars does not accept one; a '-' is kept in
    // front.
    std::string Text;
    bool AllZero = true;
    // The decimal exponent of the first significant digit, plus one; meaningful unless AllZero.
    std::int64_t Magnitude = 0;
};

// Expects a fresh `out` and may leave it half filled when it returns false. With German separators
// " -1.234,5e2 " becomes "-1234.5e2"; the four integer digits and the exponent 2 give Magnitude 6,
// as 123450 has six digits.
bool Normalize(std::string_view text, const Engine::NumberFormatInfo& format, Normalized& out) {
    text = Trimmed(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (text.front() == '-') out.Text += '-';
        text.remove_prefix(1);
    }
    bool anyDigit = false;
    bool seenDecimal = false;
    std::int64_t integerDigits = 0;
    std::int64_t leadingFractionZeros = 0;
    while (!text.empty()) {
        const char c = text.front();
        if (IsDigit(c)) {
            out.Text += c;
            anyDigit = true;
            if (c != '0' && out.AllZero) {
                out.AllZero = false;
                // The first significant digit stands behind the separator, so the count turns
                // negative: 0.005 has two zeros before the 5 and gives -2.
                if (seenDecimal) integerDigits = -leadingFractionZeros;
            }
            // Leading zeros do not count: "0012" has two integer digits here.
            if (!seenDecimal && !out.AllZero) ++integerDigits;
            if (seenDecimal && out.AllZero) ++leadingFractionZeros;
            text.remove_prefix(1);
        } else if (!seenDecimal && Consume(text, format.DecimalSeparator)) {
            out.Text += '.';
            seenDecimal = true;
        } else if (!seenDecimal && anyDigit && Consume(text, format.GroupSeparator)) {
            // Group separators may stand anywhere among the integer digits.
        } else {
            break;
        }
    }
    if (!anyDigit) return false;
    std::int64_t exponent = 0;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        out.Text += 'e';
        bool negative = false;
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negative = text.front() == '-';
            if (negative) out.Text += '-';
            text.remove_prefix(1);
        }
        if (text.empty() || !IsDigit(text.front())) return false;
        while (!text.empty() && IsDigit(text.front())) {
            out.Text += text.front();
            // Far beyond any type's range already; the text keeps every digit.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text.front() - '0');
            text.remove_prefix(1);
        }
        if (negative) exponent = -exponent;
    }
    // "1e309" gives 1 + 309 = 310 and "1e-400" gives 1 - 400 = -399.
    out.Magnitude = integerDigits + exponent;
    // Whatever was not consumed makes the text malformed, such as ".3" in "1.2.3".
    return text.empty();
}

template <class T>
ParseResult<T> ParseFloating(std::string_view text, const Engine::NumberFormatInfo& format) {
    Normalized number;
    if (!Normalize(text, format, number)) return {ParseStatus::BadFormat, T{}};
    const char* first = number.Text.data();
    const char* last = first + number.Text.size();
    T value{};
    const auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc() && result.ptr == last) return {ParseStatus::Parsed, value};
    if (result.ec != std::errc::result_out_of_range) return {ParseStatus::BadFormat, T{}};
    // std::from_chars reports the same error for a value too large and one too small. The sign of
    // the magnitude tells them apart: 310 for 1e309, -399 for 1e-400.
    if (number.Magnitude > 0) return {ParseStatus::Overflow, T{}};
    // Too small for the type: the nearest value there is, a subnormal or zero of that sign.
    long double wide = 0;
    // A second reading in the wider type gives the cast something to round: 1e-50 read as a float
    // becomes 0. If long double cannot hold the value either, the signed zero below is the answer.
    const auto wider = std::from_chars(first, last, wide);
    const bool negative = number.Text.front() == '-';
    if (wider.ec == std::errc()) return {ParseStatus::Parsed, static_cast<T>(wide)};
    return {ParseStatus::Parsed, negative ? -T{} : T{}};
}

// A text without a point, such as "3" or "1e+21", comes back unchanged.
std::string Localized(std::string invariant, const Engine::NumberFormatInfo& format) {
    const auto point = invariant.find('.');
    if (point == std::string::npos) return invariant;
    return invariant.replace(point, 1, format.DecimalSeparator);
}

}  // namespace

ParseResult<std::int32_t> ParseInt32(std::string_view text) {
    text = Trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The empty braces mean BadFormat, the default status of ParseResult.
    if (text.empty()) return {};
    std::int64_t magnitude = 0;
    bool overflow = false;
    for (const char c : text) {
        if (!IsDigit(c)) return {};
        // Adding up stops after the first overflow, so the 64-bit sum cannot wrap. The loop still
        // runs on to check the remaining characters: "99999999999x" is a bad format, not an
        // overflow.
        if (!overflow) magnitude = magnitude * 10 + (c - '0');
        overflow =
            overflow || magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    }
    // The loop lets 2147483648 through because it is valid with a minus; without one it is caught
    // here.
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (overflow || value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min()) {
        return {ParseStatus::Overflow, 0};
    }
    return {ParseStatus::Parsed, static_cast<std::int32_t>(value)};
}

ParseResult<float> ParseSingle(std::string_view text, const Engine::NumberFormatInfo& format) {
    return ParseFloating<float>(text, format);
}

ParseResult<double> ParseDouble(std::string_view text, const Engine::NumberFormatInfo& format) {
    return ParseFloating<double>(text, format);
}

std::string FormatSingle(float value, const Engine::NumberFormatInfo& format) {
    return Localized(System::ToString(value), format);
}

std::string FormatDouble(double value, const Engine::NumberFormatInfo& format) {
    return Localized(System::ToString(value), format);
}

}  // namespace Norvale::Platform::RemoteConfigurations::Domain::CultureNumbers

/*
 * Turns single JSON values into C++ scalars and back, as the scalar half of the header's Codec
 * templates. A reader looks at the kind of the JsonValue, returns as soon as one conversion fits,
 * and otherwise ends in a throwing helper that picks the exception type. A writer assigns its
 * result to the tree it is given, and throws before that assignment when the value has no JSON
 * form. The functions share no state, so calls need no particular order.
 */
#include "core/json/JsonCodec.h"

#include "core/json/JsonExceptions.h"
#include "platform_if/runtime/AsciiCase.h"
#include "platform_if/runtime/Object.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Norvale::Json::Detail {

namespace {

// Whole-text numbers only: "12" reads as 12, " 12" and "12a" do not.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    // from_chars skips no leading blanks and takes no plus sign; for an unsigned T it refuses a
    // minus sign too.
    const auto result = std::from_chars(text.data(), end, value);
    // Both tests are needed: trailing characters show up in ptr alone, while empty text and
    // overflow are reported through ec.
    return result.ec == std::errc() && result.ptr == end;
}

// Both powers are exact as doubles. The largest int64, 2^63 - 1, is not and would round up to
// 2^63, so the range checks ask for "less than the power" and not "at most the maximum".
constexpr double TwoToThe63 = 9223372036854775808.0;
constexpr double TwoToThe64 = 18446744073709551616.0;

}  // namespace

// Being [[noreturn]], this can stand as the last statement of the readers below without a return
// after it.
void ThrowCannotRead(const JsonValue& json, std::string_view type) {
    if (json.IsContainer()) {
        throw JsonReaderException("Error reading " + std::string(type) + ": found " +
                                  std::string(KindName(json.Kind())));
    }
    ThrowCannotConvert(json, type);
}

// The list and dictionary codecs call this directly, so an object found where a list belongs gives
// JsonSerializationException and not the JsonReaderException that ThrowCannotRead would choose.
void ThrowCannotConvert(const JsonValue& json, std::string_view type) {
    throw JsonSerializationException("Cannot convert " + std::string(KindName(json.Kind())) +
                                     " to " + std::string(type));
}

// Gives the full 64-bit value; the integer codec then checks it against its narrower type. An
// Unsigned value has no case here and is refused.
std::int64_t ReadInt64(const JsonValue& json, std::string_view type) {
    switch (json.Kind()) {
        case JsonKind::Integer:
            return json.AsInteger();
        case JsonKind::Float: {
            const double value = json.AsFloat();
            // 12.0 passes and 12.5 does not. NaN fails the first comparison and the infinities
            // fail the bounds, which must come before the cast because casting an out-of-range
            // double is undefined.
            if (std::trunc(value) == value && value >= -TwoToThe63 && value < TwoToThe63) {
                return static_cast<std::int64_t>(value);
            }
            break;
        }
        case JsonKind::String: {
            std::int64_t value = 0;
            if (ParseWhole(json.AsString(), value)) return value;
            break;
        }
        default:
            break;
    }
    ThrowCannotRead(json, type);
}

std::uint64_t ReadUInt64(const JsonValue& json, std::string_view type) {
    switch (json.Kind()) {
        case JsonKind::Integer:
            // A negative number must not reach the cast, which would wrap -1 to
            // 18446744073709551615.
            if (json.AsInteger() >= 0) return static_cast<std::uint64_t>(json.AsInteger());
            break;
        case JsonKind::Unsigned:
            return json.AsUnsigned();
        case JsonKind::Float: {
            const double value = json.AsFloat();
            if (std::trunc(value) == value && value >= 0 && value < TwoToThe64) {
                return static_cast<std::uint64_t>(value);
            }
            break;
        }
        case JsonKind::String: {
            std::uint64_t value = 0;
            if (ParseWhole(json.AsString(), value)) return value;
            break;
        }
        default:
            break;
    }
    ThrowCannotRead(json, type);
}

// Large integers may lose low digits here: a double holds whole numbers exactly up to 2^53, and
// beyond that some are rounded.
double ReadDouble(const JsonValue& json) {
    switch (json.Kind()) {
        case JsonKind::Integer:
            return static_cast<double>(json.AsInteger());
        case JsonKind::Unsigned:
            return static_cast<double>(json.AsUnsigned());
        case JsonKind::Float:
            return json.AsFloat();
        case JsonKind::String: {
            double value = 0;
            // from_chars also understands "inf" and "nan", which the finite check turns away.
            if (ParseWhole(json.AsString(), value) && std::isfinite(value)) return value;
            break;
        }
        default:
            break;
    }
    ThrowCannotRead(json, "float");
}

bool ReadBoolean(const JsonValue& json) {
    if (json.Kind() == JsonKind::Boolean) return json.AsBoolean();
    if (json.Kind() == JsonKind::String) {
        if (System::Text::EqualsIgnoreCase(json.AsString(), "true")) return true;
        if (System::Text::EqualsIgnoreCase(json.AsString(), "false")) return false;
    }
    ThrowCannotRead(json, "boolean");
}

// Gives scalars a text form instead of refusing them, so the number 5 reads as "5" and null as
// empty text. Objects and arrays still throw.
std::string ReadText(const JsonValue& json) {
    switch (json.Kind()) {
        case JsonKind::Null:
            return {};
        case JsonKind::Boolean:
            return System::ToString(json.AsBoolean());
        case JsonKind::Integer:
            return std::to_string(json.AsInteger());
        case JsonKind::Unsigned:
            return std::to_string(json.AsUnsigned());
        case JsonKind::Float:
            return System::ToString(json.AsFloat());
        case JsonKind::String:
            return json.AsString();
        case JsonKind::Date:
            return FormatDate(json.AsDate(), DateForm::Iso);
        default:
            break;
    }
    ThrowCannotRead(json, "text");
}

// Text that fails to parse gets its own message quoting the text; other kinds, null included, go
// to ThrowCannotRead.
DateTime ReadDate(const JsonValue& json) {
    if (json.Kind() == JsonKind::Date) return json.AsDate();
    if (json.Kind() == JsonKind::String) {
        const auto date = ParseDate(json.AsString());
        if (date.HasValue()) return date.Value();
        throw JsonSerializationException("Could not read \"" + json.AsString() + "\" as a date");
    }
    ThrowCannotRead(json, "date");
}

// The result counts units of 100 nanoseconds, the Ticks of the duration codec. A plain number is
// refused, since the span has to be text.
std::int64_t ReadTicks(const JsonValue& json) {
    if (json.Kind() == JsonKind::String) {
        const auto ticks = ParseTimeSpan(json.AsString());
        if (ticks.HasValue()) return ticks.Value();
        throw JsonSerializationException("Could not read \"" + json.AsString() +
                                         "\" as a time span");
    }
    ThrowCannotRead(json, "time span");
}

char16_t ReadChar(const JsonValue& json) {
    if (json.Kind() == JsonKind::String) {
        // One UTF-16 unit: one UTF-8 sequence of at most three bytes outside the surrogates.
        const auto& text = json.AsString();
        // Plain char may be signed; without the cast a byte such as 0xC3 would be negative and
        // pass the test for values below 0x80.
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
        if (text.size() == 1 && byte(0) < 0x80) return byte(0);
        // The lead byte 110xxxxx carries five bits and the next byte six: C3 A9 gives (3 << 6) |
        // 0x29 = 0xE9.
        if (text.size() == 2 && (byte(0) & 0xE0) == 0xC0) {
            return static_cast<char16_t>(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F));
        }
        // Four, six and six bits: E2 82 AC gives 0x2000 | 0x80 | 0x2C = 0x20AC.
        if (text.size() == 3 && (byte(0) & 0xF0) == 0xE0) {
            return static_cast<char16_t>(((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) |
                                         (byte(2) & 0x3F));
        }
        throw JsonSerializationException("Could not read \"" + text +
                                         "\" as a character: it must be one character long");
    }
    ThrowCannotRead(json, "character");
}

float NarrowToFloat(double value) {
    constexpr double floatMax = std::numeric_limits<float>::max();
    // Half a unit in the last place above the largest float: from there on, rounding overflows.
    constexpr double overflow = floatMax + 0x1p103;
    // Finite values beyond the float range are settled by hand because casting them is undefined.
    // NaN and the infinities skip this block and convert directly.
    if (std::isfinite(value) && std::abs(value) > floatMax) {
        // The exact halfway point counts as overflow: the largest float has an odd significand, so
        // round-half-to-even goes upwards.
        if (std::abs(value) >= overflow) {
            constexpr float infinity = std::numeric_limits<float>::infinity();
            return value > 0 ? infinity : -infinity;
        }
        return value > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    }
    return static_cast<float>(value);
}

void WriteDouble(JsonTree& tree, double value) {
    if (!std::isfinite(value)) {
        throw JsonSerializationException("a float that is not finite has no JSON form");
    }
    tree = value;
}

void WriteFloat(JsonTree& tree, float value) {
    if (!std::isfinite(value)) {
        throw JsonSerializationException("a float that is not finite has no JSON form");
    }
    // The float's own shortest text, so that 0.1f is written as 0.1 and not as the double it
    // widens to (0.10000000149011612).
    char buffer[32];
    // The shortest form of a float takes far fewer than 32 characters, so the buffer cannot run
    // out.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = 0;
    // to_chars writes no terminator, so result.ptr marks where the text ends.
    std::from_chars(buffer, result.ptr, widened);
    tree = widened;
}

// Encodes as UTF-8, the reverse of ReadChar. A 16-bit unit needs three bytes at most: 0xE9 becomes
// C3 A9 and 0x20AC becomes E2 82 AC.
void WriteChar(JsonTree& tree, char16_t value) {
    if (value >= 0xD800 && value <= 0xDFFF) {
        throw JsonSerializationException("a lone UTF-16 surrogate is not a character");
    }
    std::string text;
    if (value < 0x80) {
        text += static_cast<char>(value);
    } else if (value < 0x800) {
        text += static_cast<char>(0xC0 | (value >> 6));
        text += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (value >> 12));
        text += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (value & 0x3F));
    }
    tree = std::move(text);
}

// Reached when, for example, "Id" and "id" sit in one map and both camel-case to "id".
void ThrowDuplicateKey(std::string_view key) {
    throw JsonSerializationException("Two dictionary keys are both written as \"" +
                                     std::string(key) + "\"");
}

// Reached after ReadInt64 has succeeded, as with 256 read into an 8-bit unsigned integer.
void ThrowOutOfIntegerRange(std::int64_t value) {
    throw JsonSerializationException("Value " + std::to_string(value) +
                                     " is out of the range of the integer type");
}

}  // namespace Norvale::Json::Detail

/*
 * Drives the text readers of Configuration with tables of accepted and refused texts, then checks
 * them against the number writer in CultureNumbers. A refused text goes through FailureOf, which
 * folds the failure's type and message into one string, so a single comparison tells a format
 * failure from an overflow. The first tests depend on no device culture being set; the later ones
 * put one in place with ScopedCulture, and the readers pick it up without being handed a format.
 */
#include "platform/remoteconfig/Configuration.h"
#include "platform/remoteconfig/ConfigurationErrors.h"
#include "platform/remoteconfig/CultureNumbers.h"
#include "testing/ScopedCulture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace Norvale::Platform::RemoteConfigurations::Domain {
namespace {

using Errors::BadConfigurationParseException;

// "" when the reader throws nothing, else the failure's kind and message.
template <class F>
std::string FailureOf(F read) {
    // Two exception types are caught here; another type passes through and gtest reports it as a
    // failure of the running test.
    try {
        read();
        return "";
    } catch (const BadConfigurationParseException& error) {
        return std::string("format: ") + error.what();
    } catch (const System::OverflowException& error) {
        return std::string("overflow: ") + error.what();
    }
}

// White space is accepted at the ends alone, and that includes tabs, line feeds and vertical tabs.
TEST(ConfigurationTest, AsBoolTakesTrueAndFalseInAnyCaseWithWhiteSpaceAround) {
    const struct {
        const char* text;
        bool value;
    } accepted[] = {
        {"True", true}, {"false", false}, {"TRUE", true}, {" tRuE\t\n", true}, {"\vFalse ", false}};
    for (const auto& c : accepted) {
        EXPECT_EQ(Configuration("k", c.text).AsBool(), c.value) << c.text;
    }
    // Digits, other words, inner white space and quotation marks are refused, and so are empty or
    // blank texts. The message names the key and leaves the value out, so one expected string
    // serves the whole list.
    for (const char* text : {"1", "0", "yes", "", " ", "True1", "Tru e", "\"True\""}) {
        EXPECT_EQ(FailureOf([&] { Configuration("sound", text).AsBool(); }),
                  "format: Configuration with key [sound] is not a bool")
            << text;
    }
}

// The limits are not symmetric: 2147483648 overflows while -2147483648 is the smallest int, so
// both ends have a row on each side.
TEST(ConfigurationTest, AsIntTakesWhiteSpaceASignAndDigitsInTheThirtyTwoBitRange) {
    const struct {
        const char* text;
        std::int32_t value;
    } accepted[] = {{"3", 3},
                    {" -42 ", -42},
                    {"+7", 7},
                    {"0007", 7},
                    {"-0", 0},
                    {"2147483647", 2147483647},
                    {"-2147483648", std::numeric_limits<std::int32_t>::min()}};
    for (const auto& c : accepted) EXPECT_EQ(Configuration("k", c.text).AsInt(), c.value) << c.text;

    // The last text is an Arabic-Indic digit: a decimal digit in Unicode, but outside the ASCII
    // range the reader takes.
    for (const char* text : {"", " ", "+", "-", "1.0", "1e3", "1 000", "0x10", "--1", "12a", "٣"}) {
        EXPECT_EQ(FailureOf([&] { Configuration("lives", text).AsInt(); }),
                  "format: Configuration with key [lives] is not an int")
            << text;
    }
    // The 23-digit text is past the 64-bit range too, so it shows that a long run of digits ends
    // as an overflow and does not wrap to some small number.
    for (const char* text : {"2147483648", "-2147483649", "99999999999999999999999"}) {
        EXPECT_EQ(FailureOf([&] { Configuration("lives", text).AsInt(); }),
                  "overflow: Value was either too large or too small for an Int32.")
            << text;
    }
}

// In the invariant form the point is the decimal separator and the comma the group separator.
// Groups need not be three digits long, so "1,,2" reads as 12.
TEST(ConfigurationTest, AsDoubleReadsTheInvariantFormWithoutADeviceCulture) {
    const struct {
        const char* text;
        double value;
    } accepted[] = {{"3", 3.0},      {" -1.5 ", -1.5},  {"1,234.5", 1234.5},
                    {"1,,2", 12.0},  {".5", 0.5},       {"5.", 5.0},
                    {"1e3", 1000.0}, {"2.5E-2", 0.025}, {"+1e+2", 100.0},
                    {"1e-400", 0.0}, {"-1e-400", -0.0}, {"4.9e-324", 4.9e-324}};
    for (const auto& c : accepted) {
        EXPECT_EQ(Configuration("k", c.text).AsDouble(), c.value) << c.text;
    }
    // Each text breaks one rule: no digit before the exponent, no digit after the "e", a group
    // separator before the first digit, a separator after the decimal one, or characters left over
    // at the end.
    for (const char* text : {"", ".", "e3", "1e", "1e+", ",1", "1.2.3", "1.2,3", "NaN", "Infinity",
                             "0x1p3", "1 2", "1,5 %"}) {
        EXPECT_EQ(FailureOf([&] { Configuration("speed", text).AsDouble(); }),
                  "format: Configuration with key [speed] is not a double")
            << text;
    }
    // The exponent of the last text does not fit 64 bits itself, yet the answer must still be an
    // overflow and not a format failure.
    for (const char* text : {"1e309", "-1e400", "1e99999999999999999999"}) {
        EXPECT_EQ(FailureOf([&] { Configuration("speed", text).AsDouble(); }),
                  "overflow: Value was either too large or too small for a Double.")
            << text;
    }
}

// 1e39 is an ordinary double but beyond float, whose largest value is about 3.4e38; 1e-50 lies
// under the smallest float subnormal and reads as zero.
TEST(ConfigurationTest, AsFloatHasItsOwnRangeAndMessage) {
    EXPECT_EQ(Configuration("k", "0.1").AsFloat(), 0.1f);
    EXPECT_EQ(Configuration("k", "3.4028234e38").AsFloat(), std::numeric_limits<float>::max());
    EXPECT_EQ(FailureOf([] { Configuration("k", "1e39").AsFloat(); }),
              "overflow: Value was either too large or too small for a Single.");
    EXPECT_EQ(FailureOf([] { Configuration("ratio", "abc").AsFloat(); }),
              "format: Configuration with key [ratio] is not a float");
    EXPECT_EQ(Configuration("k", "1e-50").AsFloat(), 0.0f);
}

TEST(ConfigurationTest, NumbersFollowTheDeviceCulture) {
    Testing::ScopedCulture culture("de-DE");
    EXPECT_EQ(Configuration("k", "1.234,5").AsDouble(), 1234.5);
    EXPECT_EQ(Configuration("k", "-0,25e1").AsFloat(), -2.5f);
    // The comma is taken as the German decimal separator, and the point after it then has no place
    // in the fraction.
    EXPECT_EQ(FailureOf([] { Configuration("k", "1,234.5").AsDouble(); }),
              "format: Configuration with key [k] is not a double");

    // Set up while the German culture is still in scope; the reads below follow the French one.
    Testing::ScopedCulture french("fr-FR");
    // A no-break group separator also matches the space people type.
    EXPECT_EQ(Configuration("k", "1\u202F234,5").AsDouble(), 1234.5);
    EXPECT_EQ(Configuration("k", "1 234,5").AsDouble(), 1234.5);
}

// The values cover the hard cases of a round trip: 0.1 + 0.2 needs 17 digits, 1e21 is written with
// an exponent, and the last two are the largest double and the smallest subnormal.
TEST(ConfigurationTest, ANumberWrittenInACultureReadsBackInIt) {
    for (const char* culture : {"", "en-US", "de-DE", "fr-FR", "de-CH", "ru-RU"}) {
        Testing::ScopedCulture scoped(culture);
        const auto format = Engine::NumberFormatInfo::CurrentCulture();
        for (const double value :
             {0.5, -1234.5678, 1e21, 1.5e-7, 0.1 + 0.2, 123456789.0,
              std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()}) {
            const auto text = CultureNumbers::FormatDouble(value, format);
            EXPECT_EQ(Configuration("k", text).AsDouble(), value) << culture << " " << text;
        }
        // Written as a float, so the text has the few digits a float needs and not those of the
        // double nearest to it.
        const auto single = CultureNumbers::FormatSingle(0.1f, format);
        EXPECT_EQ(Configuration("k", single).AsFloat(), 0.1f) << culture << " " << single;
    }
}

TEST(ConfigurationTest, TheWrittenTextUsesTheCulturesDecimalSeparatorAndNoGroups) {
    EXPECT_EQ(CultureNumbers::FormatDouble(1234.5, Engine::NumberFormatInfo::ForCulture("de")),
              "1234,5");
    EXPECT_EQ(CultureNumbers::FormatDouble(1234.5, Engine::NumberFormatInfo::Invariant()),
              "1234.5");
    // No decimal separator occurs in this text, so the culture changes nothing.
    EXPECT_EQ(CultureNumbers::FormatDouble(1e21, Engine::NumberFormatInfo::ForCulture("de")),
              "1e+21");
}

}  // namespace
}  // namespace Norvale::Platform::RemoteConfigurations::Domain

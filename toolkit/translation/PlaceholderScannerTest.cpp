/*
 * Checks the scanner in two ways: against hand-written cases for each form and its edges, and
 * against a real regular expression on random text. Both collect the scanner's matches through
 * AllIn and compare whole lists, so a missed, extra or shifted match fails as well as a wrong
 * field. A last test checks the properties a placeholder derives from its parts, without the
 * scanner.
 */
#include "toolkit/translation/PlaceholderScanner.h"

#include <boost/regex.hpp>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace Norvale::Translation {
namespace {

// A match flattened to plain fields, so that lists of matches compare with ==.
struct Found {
    std::size_t offset;
    std::string text;
    std::string name;
    std::int32_t position;
    bool isKey;
    friend bool operator==(const Found&, const Found&) = default;
};

// Repeats the search from the end of each match until nothing is found. The loop ends because a
// match is at least three bytes long, as "@%1" or "{a}". On the way it checks that offset and
// length cut exactly the placeholder's own text out of the input.
std::vector<Found> AllIn(const std::string& text) {
    std::vector<Found> found;
    for (auto match = FindPlaceholder(text); match.HasValue();
         match = FindPlaceholder(text, match.Value().Offset + match.Value().Length)) {
        const auto& value = match.Value().Value;
        EXPECT_EQ(value.Text(), text.substr(match.Value().Offset, match.Value().Length));
        found.push_back({match.Value().Offset, value.Text(), value.Name(), value.Position(),
                         value.IsTranslationKey()});
    }
    return found;
}

constexpr auto None = Placeholder::InvalidPosition;

struct Case {
    std::string text;
    std::vector<Found> expected;
};

class PlaceholderScannerTest : public testing::TestWithParam<Case> {};

TEST_P(PlaceholderScannerTest, FindsWhatThePatternMatches) {
    EXPECT_EQ(AllIn(GetParam().text), GetParam().expected) << GetParam().text;
}

// Offsets count bytes, not characters: the non-breaking space takes two and the ideographic space
// three, so the last placeholder in that case starts at 15. In "@% @1 %1 @@%2" the "@" at 9 is
// refused because another "@" follows, and the match starts at 10. 2147483647 is the largest
// number that still gets its own position; the next one up gets the same capped value.
INSTANTIATE_TEST_SUITE_P(
    Forms, PlaceholderScannerTest,
    testing::Values(
        Case{"no placeholder here", {}}, Case{"Day @%1!", {{4, "@%1", "", 0, false}}},
        Case{"@%12@%3", {{0, "@%12", "", 11, false}, {4, "@%3", "", 2, false}}},
        Case{"@%0 and @%01", {{0, "@%0", "", -1, false}, {8, "@%01", "", 0, false}}},
        Case{"@% @1 %1 @@%2", {{10, "@%2", "", 1, false}}},
        Case{"@%99999999999", {{0, "@%99999999999", "", None - 1, false}}},
        Case{"@%2147483648", {{0, "@%2147483648", "", None - 1, false}}},
        Case{"@%2147483647", {{0, "@%2147483647", "", 2147483646, false}}},
        Case{"Hi {name}", {{3, "{name}", "name", None, false}}},
        Case{"{#other}", {{0, "{#other}", "other", None, true}}},
        Case{"{#}", {{0, "{#}", "#", None, false}}},
        Case{"{##x}", {{0, "{##x}", "#x", None, true}}}, Case{"{} { } {a b} {a\tb}", {}},
        Case{"{a{b}}", {{2, "{b}", "b", None, false}}},
        Case{
            "{a}{#b}@%1",
            {{0, "{a}", "a", None, false}, {3, "{#b}", "b", None, true}, {7, "@%1", "", 0, false}}},
        // Non-breaking and ideographic spaces end a name as \s does; other letters do not.
        Case{"{a\u00A0b} {c\u3000d} {\u00e9t\u00e9}",
             {{15, "{\u00e9t\u00e9}", "\u00e9t\u00e9", None, false}}},
        // Bytes that are not UTF-8 are plain name characters.
        Case{"{\xff\xfe}", {{0, "{\xff\xfe}", "\xff\xfe", None, false}}},
        Case{"{unclosed @%1", {{10, "@%1", "", 0, false}}}));

// The scanner stands in for the regular expression: on ASCII text both must find the same matches.
TEST(PlaceholderScannerAgreement, MatchesTheRegularExpressionOnRandomText) {
    const boost::regex pattern(
        R"((\@\%(?<position>\d+))|(\{(?<isTranslationKey>#)?(?<name>[^\s\{\}]+)\}))");
    // Mostly characters that mean something to the pattern, so that short random texts often hold
    // whole or broken placeholders.
    constexpr std::string_view alphabet = "@%{}#a1 0\t9";
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(20261227);
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    // At most 16 characters leave at most 14 digits after "@%", which std::stoll can hold without
    // throwing.
    std::uniform_int_distribution<std::size_t> length(0, 16);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (auto n = length(random); n > 0; --n) text.push_back(alphabet[letter(random)]);

        std::vector<Found> expected;
        for (boost::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
            const auto& match = *it;
            // Tells which alternative matched; the groups of the other one stay unmatched.
            const bool positional = match["position"].matched;
            auto position = Placeholder::InvalidPosition;
            if (positional) {
                const auto number = std::stoll(match["position"].str());
                // Caps the position as the scanner does. A number equal to InvalidPosition needs
                // no cap, since subtracting 1 gives the same value.
                position = number > Placeholder::InvalidPosition
                               ? Placeholder::InvalidPosition - 1
                               : static_cast<std::int32_t>(number - 1);
            }
            expected.push_back({static_cast<std::size_t>(match.position()), match.str(),
                                positional ? "" : match["name"].str(), position,
                                match["isTranslationKey"].matched});
        }
        // Stops at the first text on which the two differ and prints it.
        ASSERT_EQ(AllIn(text), expected) << text;
    }
}

// The parts are passed in by hand, so these checks hold whatever the scanner does.
TEST(PlaceholderTest, DerivedPropertiesFollowTheForm) {
    const Placeholder positional("@%2", "", 1, false);
    EXPECT_TRUE(positional.IsPositional());
    EXPECT_FALSE(positional.IsNamed());
    EXPECT_FALSE(positional.IsNamedParameter());

    const Placeholder named("{name}", "name", Placeholder::InvalidPosition, false);
    EXPECT_FALSE(named.IsPositional());
    EXPECT_TRUE(named.IsNamedParameter());

    const Placeholder key("{#other_key}", "other_key", Placeholder::InvalidPosition, true);
    EXPECT_TRUE(key.IsNamed());
    EXPECT_FALSE(key.IsNamedParameter());
    EXPECT_EQ(key.KeyName(), "OTHER_KEY");
}

}  // namespace
}  // namespace Norvale::Translation

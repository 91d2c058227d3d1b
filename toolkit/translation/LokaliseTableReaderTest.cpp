/*
 * Runs the key-value reader over small tables and compares both the entries written and the number
 * of values reported as skipped. Expected entries stand in the order the reader writes them: two
 * for an ordinary value, five for a plural. Two further tests feed it extreme input, a deeply
 * nested plural and lines of ten megabytes.
 */
#include "testing/TableReaderTestSink.h"
#include "toolkit/translation/LokaliseTableReader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Norvale::Translation {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

struct Case {
    const char* what;
    std::vector<std::string_view> texts;  // selected, fallback, templates
    Entries expected;
    // Left out by the cases in which nothing should be reported.
    std::size_t skipped = 0;
};

class LokaliseTableReaderTest : public testing::TestWithParam<Case> {};

TEST_P(LokaliseTableReaderTest, Reads) {
    RecordingSink sink;
    ReadLokaliseTables(GetParam().texts, sink);
    EXPECT_EQ(sink.entries, GetParam().expected) << GetParam().what;
    EXPECT_EQ(sink.skipped.size(), GetParam().skipped) << GetParam().what;
}

// In the "quotes at both ends" case, trimming takes off the whole run of quotes at each end, while
// the pair before "hi" stays doubled because only plural objects are undoubled. In the last case,
// trimming removes the quote after y, so the value ends in y and not in a brace, and is stored as
// ordinary text. "{one, two}" does have the shape of a plural, so it goes to the JSON parser and
// is skipped there.
INSTANTIATE_TEST_SUITE_P(
    Cases, LokaliseTableReaderTest,
    testing::Values(
        Case{"plain value", {"greeting,Hello"}, {{"GREETING", "Hello"}, {"TID_GREETING", "Hello"}}},
        Case{"quotes at both ends go, doubled inner ones stay",
             {"say,\"\"He said \"\"hi\"\"\"\""},
             {{"SAY", "He said \"\"hi"}, {"TID_SAY", "He said \"\"hi"}}},
        Case{"only the first comma splits", {"a,b,c"}, {{"A", "b,c"}, {"TID_A", "b,c"}}},
        Case{"a line without a comma adds nothing", {"header\n\nkey"}, {}},
        Case{"a header line is read like any line",
             {"key,translation\nA,a"},
             {{"KEY", "translation"}, {"TID_KEY", "translation"}, {"A", "a"}, {"TID_A", "a"}}},
        Case{"plural object",
             {"coins,\"{\"\"one\"\":\"\"A\"\",\"\"other\"\":\"\"B\"\"}\""},
             {{"COINS", "A"},
              {"COINS.ONE", "A"},
              {"COINS.OTHER", "B"},
              {"TID_COINS", "A"},
              {"TID_COINS_PLURAL", "B"}}},
        Case{"braces without a comma are an ordinary value",
             {"a,{x}"},
             {{"A", "{x}"}, {"TID_A", "{x}"}}},
        Case{"selected over fallback over templates",
             {"a,s", "a,f\nb,f", "a,t\nb,t\nc,t"},
             {{"A", "s"}, {"TID_A", "s"}, {"B", "f"}, {"TID_B", "f"}, {"C", "t"}, {"TID_C", "t"}}},
        Case{"CRLF line ends",
             {"a,1\r\nb,2\r\n"},
             {{"A", "1"}, {"TID_A", "1"}, {"B", "2"}, {"TID_B", "2"}}},
        Case{"a plural that is not JSON is skipped",
             {"a,{one, two}\nb,ok"},
             {{"B", "ok"}, {"TID_B", "ok"}},
             1},
        Case{"a plural without \"other\" is skipped",
             {"a,\"{\"\"one\"\":\"\"x\"\",\"\"two\"\":1}\""},
             {},
             1},
        Case{
            "a plural whose text is a number is skipped", {"a,{\"one\":1,\"other\":\"x\"}"}, {}, 1},
        Case{"a plural holding invalid UTF-8 is skipped",
             {"a,{\"one\":\"\xff\",\"other\":\"x\"}"},
             {},
             1},
        Case{"an unterminated plural object is an ordinary value when it lacks its brace",
             {"a,{\"one\":\"x\",\"other\":\"y\""},
             {{"A", "{\"one\":\"x\",\"other\":\"y"}, {"TID_A", "{\"one\":\"x\",\"other\":\"y"}}}));

TEST(LokaliseTableReaderLimits, DeeplyNestedPluralIsSkipped) {
    // The brackets are never closed, so the value can't be valid JSON. What matters is that such
    // depth ends in one skip and not in an exhausted stack.
    const std::string nested(100000, '[');
    RecordingSink sink;
    const std::string text = "a,{\"one\":" + nested + ",\"other\":\"x\"}";
    // The views point into `text`, which therefore has to be a named string that outlives the
    // read.
    const std::vector<std::string_view> texts{text};
    ReadLokaliseTables(texts, sink);
    EXPECT_TRUE(sink.entries.empty());
    EXPECT_EQ(sink.skipped.size(), 1u);
}

TEST(LokaliseTableReaderLimits, TenMegabyteLinesAreReadWhole) {
    const std::string huge(10 * 1024 * 1024, 'x');
    const std::string text =
        "plain,\"" + huge + "\"\nplural,{\"one\":\"" + huge + "\",\"other\":\"y\"}\n";
    const std::vector<std::string_view> texts{text};
    RecordingSink sink;
    ReadLokaliseTables(texts, sink);
    // Two entries come from the plain line and five from the plural: index 0 is PLAIN, index 2 is
    // PLURAL with its "one" text, and index 6 is the last plural key.
    ASSERT_EQ(sink.entries.size(), 7u);
    EXPECT_EQ(sink.entries[0].second.size(), huge.size());
    EXPECT_EQ(sink.entries[2].second.size(), huge.size());
    // The doubled word is right: the key itself is "plural", and the prefix and the plural suffix
    // are put around it.
    EXPECT_EQ(sink.entries[6], (std::pair<std::string, std::string>{"TID_PLURAL_PLURAL", "y"}));
}

}  // namespace
}  // namespace Norvale::Translation

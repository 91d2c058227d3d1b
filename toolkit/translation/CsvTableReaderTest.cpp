/*
 * Runs the CSV table reader over small tables and compares what reached a recording sink, entry by
 * entry and in order. The cases pass their texts in order of priority, but the reader works from
 * the last text to the first, so a later write replaces an earlier one and the selected language
 * wins. A separate test covers very long lines.
 */
#include "testing/TableReaderTestSink.h"
#include "toolkit/translation/CsvTableReader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Norvale::Translation {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Fails the calling test if something was reported as skipped, since this reader drops lines it
// can't use without telling the sink.
Entries Read(std::vector<std::string_view> texts) {
    RecordingSink sink;
    ReadCsvTables(texts, sink);
    EXPECT_TRUE(sink.skipped.empty());
    return sink.entries;
}

struct Case {
    const char* what;
    // A case may give fewer than three texts; the first is still the one that wins.
    std::vector<std::string_view> texts;  // selected, fallback, templates
    Entries expected;
};

class CsvTableReaderTest : public testing::TestWithParam<Case> {};

TEST_P(CsvTableReaderTest, Reads) {
    EXPECT_EQ(Read(GetParam().texts), GetParam().expected);
}

// Two cases are worth tracing. In "the current key carries over", the fallback is read first and
// leaves TID_A current, so the line "continues" from the selected text is added to it. In "quoted
// key and text", the text field ends in three quotes: an odd run, so the last one closes the
// field, and the other two become the single quote after "you".
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvTableReaderTest,
    testing::Values(
        Case{"header is a key line",
             {"TID ID;es\nTID_A;Hola"},
             {{"TID ID", "es"}, {"TID_A", "Hola"}}},
        Case{"keys are upper-cased", {"TID_greeting;Hello"}, {{"TID_GREETING", "Hello"}}},
        Case{"fields after the second are dropped", {"TID_A;one;two"}, {{"TID_A", "one"}}},
        Case{"empty text", {"TID_A;"}, {{"TID_A", ""}}},
        Case{"continuation lines join with a line feed",
             {"TID_A;first\n second\n\"third\"\n\nTID_B;b"},
             {{"TID_A", "first\n second\n\"third\""}, {"TID_B", "b"}}},
        Case{"lower-case tid continues the key", {"TID_A;a\ntid_b;b"}, {{"TID_A", "a\ntid_b;b"}}},
        Case{"lines before the first key are skipped",
             {"tid_b;b\nnotes\n\nTID_A;a"},
             {{"TID_A", "a"}}},
        Case{"a key line without ';' is ignored and the key stays current",
             {"TID_A;a\nTID_B\nmore"},
             {{"TID_A", "a\nmore"}}},
        Case{"every line end counts",
             {"TID_A;a\r\nTID_B;b\rTID_C;c\n"},
             {{"TID_A", "a"}, {"TID_B", "b"}, {"TID_C", "c"}}},
        Case{"selected over fallback over templates",
             {"TID_A;selected", "TID_A;fallback\nTID_B;fallback", "TID_A;t\nTID_B;t\nTID_C;t"},
             {{"TID_A", "selected"}, {"TID_B", "fallback"}, {"TID_C", "t"}}},
        Case{"the current key carries over from one text to the next",
             {"continues", "TID_A;fallback"},
             {{"TID_A", "fallback\ncontinues"}}},
        Case{"a template placeholder stays as written",
             {"", "", "TID_A;{#TID_B} @%1"},
             {{"TID_A", "{#TID_B} @%1"}}},
        Case{"quoted key and text",
             {"\"TID_a\";\"Hello, \"\"you\"\"\""},
             {{"TID_A", "Hello, \"you\""}}},
        Case{"quoted text over several lines",
             {"\"TID_A\";\"one\ntwo \"\"2\"\"\nthree\"\nafter\nTID_B;b"},
             {{"TID_A", "one\ntwo \"2\"\nthree\nafter"}, {"TID_B", "b"}}},
        Case{"quoted key line without ';' is ignored",
             {"TID_A;a\n\"TID_B\"\nmore"},
             {{"TID_A", "a\nmore"}}},
        Case{"quoted empty text", {"\"TID_A\";\"\""}, {{"TID_A", ""}}},
        Case{"quoted key line with a bare second field", {"\"TID_A\";"}, {{"TID_A", ""}}}));

TEST(CsvTableReaderLimits, ALongLineIsReadInOnePass) {
    const std::string text =
        "TID_LONG;" + std::string(10 * 1024 * 1024, 'x') + "\n" + std::string(1024 * 1024, 'y');
    const auto entries = Read({text});
    ASSERT_EQ(entries.size(), 1u);
    // The 10 MiB text, one line feed and the 1 MiB continuation line make 11534337 bytes.
    EXPECT_EQ(entries[0].second.size(), 11u * 1024 * 1024 + 1);
}

}  // namespace
}  // namespace Norvale::Translation

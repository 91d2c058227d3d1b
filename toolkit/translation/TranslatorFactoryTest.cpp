/*
 * Checks how the factory merges its three texts. Each case builds a translator, looks up one key
 * and compares the text, so the parsers and the format choice are tested only through what
 * Translate returns. A separate test adds extra data to a translator in use.
 */
#include "toolkit/translation/TranslatorFactory.h"

#include <gtest/gtest.h>

#include <string>

namespace Norvale::Translation {
namespace {

struct Case {
    const char* what;
    std::string selected, fallback, templates;
    const char* key;
    std::string expected;
};

class TranslatorFactoryTest : public testing::TestWithParam<Case> {};

TEST_P(TranslatorFactoryTest, MergesSelectedOverFallbackOverTemplates) {
    const auto& c = GetParam();
    EXPECT_EQ(TranslatorFactory::Create(c.selected, c.fallback, c.templates)->Translate(c.key),
              c.expected)
        << c.what;
}

// TID_A is in all three texts, TID_B in the last two and TID_C in the templates alone, so the text
// returned shows which table it came from.
constexpr const char* Es = "TID ID;es\nTID_A;a-es\n";
constexpr const char* En = "TID ID;en\nTID_A;a-en\nTID_B;b-en\n";
constexpr const char* Templates = "TID_A;a-t\nTID_B;b-t\nTID_C;c-t {#TID_A}\n";

// Keys of a key-value table are found under a TID_ prefix, so "b,f" answers tid_b. With an empty
// selected text the semicolon lines of En give no TID_A, and the key comes back in capitals.
INSTANTIATE_TEST_SUITE_P(
    Cases, TranslatorFactoryTest,
    testing::Values(
        Case{"selected wins", Es, En, Templates, "tid_a", "a-es"},
        Case{"fallback fills in", Es, En, Templates, "tid_b", "b-en"},
        Case{"templates fill in, placeholders unresolved", Es, En, Templates, "tid_c",
             "c-t {#TID_A}"},
        Case{"the header of the text read last", Es, En, Templates, "TID ID", "es"},
        Case{"a CRLF header is the key-value format", "TID ID;es\r\nTID_A,kv", En, "", "TID_A",
             "kv"},
        Case{"an empty selected text reads every text as key-value", "", En, "", "tid_a", "TID_A"},
        Case{"key-value tables merge the same way", "a,s", "a,f\nb,f", "", "tid_b", "f"}));

TEST(TranslatorFactoryExtraData, ReplacesAndAddsKeysInTheTranslatorInUse) {
    const auto translator = TranslatorFactory::Create(Es, En, Templates);
    TranslatorFactory::AddExtraLanguageData(*translator, "TID ID;es\nTID_NEW;new-es", "", "");
    EXPECT_EQ(translator->Translate("tid_new"), "new-es");
    EXPECT_EQ(translator->Translate("tid_a"), "a-es");
    // The format of the extra data is chosen from its own selected text.
    TranslatorFactory::AddExtraLanguageData(*translator, "tid_a,kv", "", "");
    EXPECT_EQ(translator->Translate("tid_a"), "kv");
}

}  // namespace
}  // namespace Norvale::Translation

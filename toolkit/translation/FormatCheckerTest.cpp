/*
 * Feeds first lines that are right or just slightly wrong to the format check and compares the
 * answer.
 */
#include "toolkit/translation/FormatChecker.h"

#include <gtest/gtest.h>

#include <string>

namespace Norvale::Translation {
namespace {

struct Case {
    std::string selected;
    bool isTid;
};

class FormatCheckerTest : public testing::TestWithParam<Case> {};

TEST_P(FormatCheckerTest, ChoosesByTheSelectedFirstLine) {
    // The fallback is a valid TID header in every case, so the false results also show that it
    // isn't consulted.
    EXPECT_EQ(FormatChecker().IsLocalizationFormat(GetParam().selected, "TID ID;en\n"),
              GetParam().isTid)
        << GetParam().selected;
}

// "TID ID;e1" has the right length and fails on the digit alone. The case with a byte order mark
// fails because three bytes come before the header.
INSTANTIATE_TEST_SUITE_P(Headers, FormatCheckerTest,
                         testing::Values(Case{"TID ID;es\nTID_A;a", true}, Case{"TID ID;es", true},
                                         Case{"TID ID;ES\n", true},
                                         Case{"TID ID;es\r\nTID_A;a", false}, Case{"", false},
                                         Case{"TID ID;e\n", false}, Case{"TID ID;esp\n", false},
                                         Case{"TID ID;e1\n", false}, Case{"tid id;es\n", false},
                                         Case{" TID ID;es\n", false},
                                         Case{"\xEF\xBB\xBFTID ID;es\n", false},
                                         Case{"key,value\nTID ID;es", false}));

}  // namespace
}  // namespace Norvale::Translation

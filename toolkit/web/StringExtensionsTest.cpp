#include "toolkit/web/StringExtensions.h"

#include <gtest/gtest.h>

namespace Norvale::Web::Utilities::StringExtensions {
namespace {

struct ReplaceCase {
    std::string input;
    std::string find;
    std::string replace;
    bool wholeWord;
    std::string expected;
};

class SafeReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(SafeReplaceTest, ReplacesLiterally) {
    const auto& c = GetParam();
    EXPECT_EQ(SafeReplace(c.input, c.find, c.replace, c.wholeWord), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SafeReplaceTest,
                         ::testing::Values(ReplaceCase{"/users/:userId/inventory", "userId", "42",
                                                       true, "/users/42/inventory"},
                                           ReplaceCase{"/games/:gameId", "game", "7", true,
                                                       "/games/:gameId"},
                                           ReplaceCase{"/a/:id/b/:id", "id", "x", true, "/a/x/b/x"},
                                           ReplaceCase{"/a/:id.json", "id", "x", true, "/a/x.json"},
                                           ReplaceCase{"/a/:idé", "id", "x", true, "/a/:idé"},
                                           ReplaceCase{"/a/id/:id", "id", "x", true, "/a/id/x"},
                                           ReplaceCase{"/a/:id", "id", "$1\\0", true, "/a/$1\\0"},
                                           ReplaceCase{"/a/:id", "i.", "x", true, "/a/:id"},
                                           ReplaceCase{"a.b.c", ".", "-", false, "a-b-c"},
                                           ReplaceCase{"aaa", "aa", "b", false, "ba"},
                                           ReplaceCase{"abc", "", "x", false, "abc"}));

}  // namespace
}  // namespace Norvale::Web::Utilities::StringExtensions

/*
 * Runs the header helpers over accepted and refused text, including an interim answer followed by
 * the final one in a single list.
 */
#include "platform_if/http/HttpHeader.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(HttpHeaderTest, ReadsTheLinesOfTheFinalAnswer) {
    HttpHeaders headers;
    // The second status line wipes X-Interim. The tab-led line joins "first" with one space; the
    // blank, nameless and colonless lines add nothing, while X-Empty stays with an empty value.
    for (const auto* line :
         {"HTTP/1.1 100 Continue\r\n", "X-Interim: 1\r\n", "\r\n", "HTTP/1.1 200 OK\r\n",
          "Set-Cookie: a=1; Path=/\r\n", "Set-Cookie:b=2\r\n", "X-Long: first\r\n",
          "\t second \r\n", ": no name\r\n", "garbage\r\n", "X-Empty:\r\n", "\r\n"}) {
        ReadHeaderLine(line, headers);
    }
    const HttpHeaders expected{{"Set-Cookie", "a=1; Path=/"},
                               {"Set-Cookie", "b=2"},
                               {"X-Long", "first second"},
                               {"X-Empty", ""}};
    EXPECT_EQ(headers, expected);
}

TEST(HttpHeaderTest, NamesCompareWithoutLetterCase) {
    EXPECT_TRUE(HeaderNameEquals("content-TYPE", "Content-Type"));
    EXPECT_FALSE(HeaderNameEquals("Content-Type", "Content-Typ"));
}

TEST(HttpHeaderTest, OnlyTokensAreNamesAndValuesHoldNoLineBreak) {
    for (const auto* name : {"X-Note", "Content-Type", "x_a.b~1!#$%&'*+^`|"}) {
        EXPECT_TRUE(IsHeaderToken(name)) << name;
    }
    // The last two hold DEL and a two-byte UTF-8 letter, which lie outside the ASCII token set.
    for (const auto* name :
         {"", "Cookie ", " Cookie", "X-A\r\nCookie", "X A", "X:A", "X\tA", "X\x7f", "\xc3\xa9"}) {
        EXPECT_FALSE(IsHeaderToken(name)) << name;
    }
    EXPECT_TRUE(IsHeaderValueSafe("a; b=\"c\"\t d"));
    // The explicit length carries the third text past its NUL; without it the view would be just
    // "a".
    for (const auto value :
         {std::string_view("a\rb"), std::string_view("a\nb"), std::string_view("a\0b", 3)}) {
        EXPECT_FALSE(IsHeaderValueSafe(value));
    }
}

}  // namespace
}  // namespace Engine

#include "platform_if/runtime/AsciiCase.h"

#include <gtest/gtest.h>

#include <string>

namespace System::Text {
namespace {

TEST(AsciiCaseTest, OnlyAsciiLettersChangeOrMatchAcrossCase) {
    struct Case {
        std::string_view Left;
        std::string_view Right;
        bool Equal;
    };
    const Case cases[] = {
        {"Set-Cookie", "set-cookie", true},
        {"TRUE", "true", true},
        {"", "", true},
        {"true", "tru", false},
        {"@", "`", false},                // the bytes just before 'A' and 'a'
        {"[", "{", false},                // and just after 'Z' and 'z'
        {"\xC3\x89", "\xC3\xA9", false},  // "É" and "é" in UTF-8 are different names
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EqualsIgnoreCase(c.Left, c.Right), c.Equal) << c.Left << " / " << c.Right;
    }
    EXPECT_EQ(ToLower("EN_us-ZZ@[\xC3\x89"), "en_us-zz@[\xC3\x89");
}

}  // namespace
}  // namespace System::Text

/*
 * Checks Uri on its own, the escaping helper, and the way JsonObject reads and writes URIs. The
 * cases pin down the edges: missing ports, refused texts, bytes outside ASCII, and which exception
 * each failed read gives.
 */
#include "core/json/JsonErrors.h"
#include "core/json/JsonObject.h"
#include "core/json/Uri.h"
#include "core/json/UriFormatException.h"

#include <gtest/gtest.h>

#include <vector>

namespace Norvale::Json {
namespace {

TEST(UriTest, AnAbsoluteUriIsTakenApart) {
    const Uri uri("https://api.example.net:8443/users/7?season=3#top");
    EXPECT_EQ(uri.Scheme(), "https");
    EXPECT_EQ(uri.Host(), "api.example.net");
    EXPECT_EQ(uri.Port(), 8443);
    EXPECT_EQ(uri.Path(), "/users/7");
    EXPECT_EQ(uri.Query(), "season=3");
    EXPECT_EQ(uri.Fragment(), "top");
    EXPECT_EQ(uri.ToString(), "https://api.example.net:8443/users/7?season=3#top");
    EXPECT_EQ(Uri("https://[::1]/").Host(), "[::1]");
    EXPECT_EQ(Uri("https://h").Port(), -1);
    EXPECT_TRUE(Uri().IsEmpty());
}

TEST(UriTest, TextThatIsNotAnAbsoluteUriIsRefused) {
    // In turn: nothing at all, no scheme, a raw space in the path, no colon to end a scheme, and
    // an escape whose digits are not hexadecimal.
    for (const auto* text : {"", "/relative/path", "https://h/a b", "no scheme", "https://h/%zz"}) {
        EXPECT_THROW(Uri{text}, UriFormatException) << text;
    }
}

TEST(UriTest, EscapingKeepsOnlyUnreservedCharacters) {
    using UriText::EscapeDataString;
    EXPECT_EQ(EscapeDataString("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(EscapeDataString("x y"), "x%20y");
    EXPECT_EQ(EscapeDataString("a&b=c?d/e#f+g%"), "a%26b%3Dc%3Fd%2Fe%23f%2Bg%25");
    // The last letter is two bytes in UTF-8, C3 AB, and each is escaped separately.
    EXPECT_EQ(EscapeDataString("Zoë"), "Zo%C3%AB");
    EXPECT_EQ(EscapeDataString(""), "");
}

TEST(UriTest, AJsonObjectReadsAndWritesUrisAsText) {
    const auto json = JsonObject::FromJson(
        R"({"avatar":"https://cdn.example.net/a.png","none":null,"bad":"not a uri","n":3})");
    EXPECT_EQ(json.GetUri("avatar"), Uri("https://cdn.example.net/a.png"));
    EXPECT_TRUE(json.GetUri("none").IsEmpty());
    // Text that does not parse and a value of another kind give the same exception, while an
    // absent name gives a different one. A present null is no error and reads as the empty Uri.
    EXPECT_THROW(json.GetUri("bad"), Errors::InvalidObjectTypeException);
    EXPECT_THROW(json.GetUri("n"), Errors::InvalidObjectTypeException);
    EXPECT_THROW(json.GetUri("missing"), Errors::ObjectNotFoundException);
    EXPECT_EQ(JsonObject::Create().Add("home", Uri("https://h/x?a=1")).ToString(),
              R"({"home":"https://h/x?a=1"})");
}

}  // namespace
}  // namespace Norvale::Json

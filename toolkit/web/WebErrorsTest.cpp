/*
 * Pins the exact message texts of the client's exceptions, how errors and responses treat absent
 * headers, and the ordering rules of TextMap. Each case builds its objects directly, so no network
 * or frame loop is involved.
 */
#include "toolkit/web/HttpWebResponse.h"
#include "toolkit/web/WebErrors.h"

#include <gtest/gtest.h>

namespace Norvale::Web::Client {
namespace {

using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;

TEST(WebErrorsTest, MessagesAreExact) {
    EXPECT_STREQ(NetworkNotReachable().what(),
                 "Network unreachable, check the internet connection.");
    // The method's name comes from Methods::ToString, so this also pins the spelling "Patch".
    EXPECT_STREQ(Error::HttpMethodNotSupportedException(Methods::HttpMethod::Patch).what(),
                 "HttpMethod: Patch is not supported by the client.");
    EXPECT_STREQ(PathParamInUrlNotFoundException(":userId").what(),
                 "Param: :userId is not present in the url");
    EXPECT_EQ(Error::NetworkException("Timeout was reached").Description(), "Timeout was reached");
}

TEST(WebErrorsTest, ResponseErrorWithoutHeadersExposesAnEmptyMap) {
    const Error::HttpWebResponseError error(500, ToMaybe(std::string("oops")), Nothing, nullptr);
    EXPECT_EQ(error.StatusCode(), 500);
    EXPECT_EQ(error.Body(), ToMaybe(std::string("oops")));
    EXPECT_FALSE(error.RawBody().HasValue());
    EXPECT_TRUE(error.ResponseHeaders().Empty());
}

TEST(WebErrorsTest, ResponseTakesItsStatusAsNumberOrName) {
    const HttpWebResponse byName(HttpStatusCode::NoContent, Nothing, Nothing, nullptr);
    const HttpWebResponse byNumber(204, Nothing, Nothing, nullptr);
    EXPECT_EQ(byName.StatusCode(), 204);
    EXPECT_EQ(byNumber.StatusCode(), byName.StatusCode());
    // Unlike HttpWebResponseError, a response keeps null headers as null, so a caller has to check
    // before dereferencing them.
    EXPECT_EQ(byName.Headers(), nullptr);
}

// Setting "b" a second time changes its value from "1" to "3" but leaves it ahead of "a".
TEST(TextMapTest, KeepsFirstInsertionOrderAndReplacesInPlace) {
    TextMap map;
    map.Set("b", "1");
    map.Set("a", "2");
    map.Set("b", "3");
    const std::vector<TextMap::Entry> expected{{"b", "3"}, {"a", "2"}};
    EXPECT_EQ(std::vector<TextMap::Entry>(map.begin(), map.end()), expected);
    EXPECT_EQ(map.Get("a"), ToMaybe(std::string("2")));
    // Keys are matched by case: "a" is held, "A" is not found.
    EXPECT_FALSE(map.Get("A").HasValue());
}

}  // namespace
}  // namespace Norvale::Web::Client

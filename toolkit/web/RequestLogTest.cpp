#include "toolkit/web/RequestLog.h"

#include <gtest/gtest.h>

namespace Norvale::Web::Client::RequestLog {
namespace {

using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
using Methods::HttpMethod;

TEST(RequestLogTest, RequestLineHasMethodUrlHeadersAndPayload) {
    const TextMap headers{{"tag", "ENR"}, {"X-Accept-Version", "2"}};
    EXPECT_EQ(RequestLine(HttpMethod::Post, "https://h/p?a=1", headers, ToMaybe(std::string("{}"))),
              "Post => https://h/p?a=1\nHeaders | tag : ENR, X-Accept-Version : 2\nPayload | {}");
    EXPECT_EQ(RequestLine(HttpMethod::Get, "https://h/p", {}, Nothing), "Get => https://h/p");
    EXPECT_EQ(RequestLine(HttpMethod::Delete, "https://h/p", {}, ToMaybe(std::string())),
              "Delete => https://h/p");
}

TEST(RequestLogTest, CredentialsAreRedactedWhateverTheirCase) {
    const TextMap headers{{"Cookie", "session=abc"},
                          {"set-cookie", "s=1"},
                          {"AUTHORIZATION", "Bearer t"},
                          {"Proxy-Authorization", "Basic x"},
                          {"X-Cookie-Hint", "shown"}};
    EXPECT_EQ(RequestLine(HttpMethod::Put, "https://h", headers, Nothing),
              "Put => https://h\nHeaders | Cookie : <redacted>, set-cookie : <redacted>, "
              "AUTHORIZATION : <redacted>, Proxy-Authorization : <redacted>, "
              "X-Cookie-Hint : shown");
}

TEST(RequestLogTest, ResponseAndFailureLines) {
    EXPECT_EQ(ResponseLine(404, ToMaybe(std::string("missing"))), "Response: 404\nBody: missing");
    EXPECT_EQ(ResponseLine(204, Nothing), "Response: 204\nBody: ");
    EXPECT_EQ(TransportFailureLine("https://h/x"),
              "Could not get response from: https://h/x . Verify that is the correct url.");
}

}  // namespace
}  // namespace Norvale::Web::Client::RequestLog

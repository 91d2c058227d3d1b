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

TEST(RequestLogTest, CredentialValuesQuotedInFreeTextAreRedacted) {
    for (const auto& [text, redacted] : std::vector<std::pair<std::string, std::string>>{
             {"Cookie: session=abc", "Cookie: <redacted>"},
             {"HTTP 500\nset-cookie : s=1; Path=/\r\nX-Trace: 7",
              "HTTP 500\nset-cookie : <redacted>\r\nX-Trace: 7"},
             {"AUTHORIZATION=Bearer t", "AUTHORIZATION=<redacted>"},
             {"{\"Proxy-Authorization\":\"Basic x\",\"a\":1}",
              "{\"Proxy-Authorization\":\"<redacted>\",\"a\":1}"},
             {"{\"headers\":{'Cookie': 'a\\'b', 'x': 2}}",
              "{\"headers\":{'Cookie': '<redacted>', 'x': 2}}"},
             {"body \"{\\\"Authorization\\\":\\\"Bearer t\\\"}\"",
              "body \"{\\\"Authorization\\\":\\\"<redacted>\\\"}\""},
             {"Cookie: a\nCookie: b", "Cookie: <redacted>\nCookie: <redacted>"},
             {"\"Cookie\": \"unclosed\nnext", "\"Cookie\": \"<redacted>\nnext"},
             {"X-Cookie-Hint: shown; Cookies: kept; Cookie",
              "X-Cookie-Hint: shown; Cookies: kept; Cookie"},
             {"no cookie here, Cookie:", "no cookie here, Cookie:"},
             {"", ""}}) {
        EXPECT_EQ(RedactCredentials(text), redacted) << text;
    }
}

TEST(RequestLogTest, NoTextCanForgeALine) {
    const TextMap headers{{"X-Note", "a\r\nResponse: 200"}};
    EXPECT_EQ(RequestLine(HttpMethod::Post, "https://h/p\n", headers,
                          ToMaybe(std::string("{\"a\":\"\x01\tb\x7f\"}\nResponse: 500"))),
              "Post => https://h/p\\n\nHeaders | X-Note : a\\r\\nResponse: 200\n"
              "Payload | {\"a\":\"\\x01\\x09b\\x7F\"}\\nResponse: 500");
    EXPECT_EQ(ResponseLine(200, ToMaybe(std::string("ok\r\nGet => https://forged"))),
              "Response: 200\nBody: ok\\r\\nGet => https://forged");
    EXPECT_EQ(EscapeControls("caf\xc3\xa9 \\n"), "caf\xc3\xa9 \\n");
}

TEST(RequestLogTest, UserInformationOfTheUrlIsRedacted) {
    for (const auto& [url, logged] : std::vector<std::pair<std::string, std::string>>{
             {"https://user:pass@host/p", "https://<redacted>@host/p"},
             {"https://user@host:8443", "https://<redacted>@host:8443"},
             {"https://a:b@c@host/x?mail=me@there", "https://<redacted>@host/x?mail=me@there"},
             {"https://host/p?mail=me@there#x@y", "https://host/p?mail=me@there#x@y"},
             {"not a url @ all", "not a url @ all"}}) {
        EXPECT_EQ(RedactUserInfo(url), logged) << url;
    }
    EXPECT_EQ(RequestLine(HttpMethod::Get, "https://u:p@h/x", {}, Nothing),
              "Get => https://<redacted>@h/x");
    EXPECT_EQ(TransportFailureLine("https://u:p@h/x"),
              "Could not get response from: https://<redacted>@h/x . Verify that is the correct "
              "url.");
}

TEST(RequestLogTest, ResponseAndFailureLines) {
    EXPECT_EQ(ResponseLine(404, ToMaybe(std::string("missing"))), "Response: 404\nBody: missing");
    EXPECT_EQ(ResponseLine(204, Nothing), "Response: 204\nBody: ");
    EXPECT_EQ(TransportFailureLine("https://h/x"),
              "Could not get response from: https://h/x . Verify that is the correct url.");
}

// What a page that echoes the request could quote: the credential headers' values, and a long
// enough cookie value alone; a short one ("es") would blot out ordinary text.
TEST(RequestLogTest, TheRequestsSecretValuesAreRedactedWhereverTheyAppear) {
    const TextMap headers{
        {"Cookie", "sid=abcdefgh12; lang=es"}, {"Authorization", "Bearer tok-123"}, {"tag", "ENR"}};
    const auto secrets = SecretValuesOf(headers);
    EXPECT_EQ(secrets, (std::vector<std::string>{"sid=abcdefgh12; lang=es", "abcdefgh12",
                                                 "Bearer tok-123"}));
    const std::pair<const char*, const char*> cases[] = {
        {"echo: sid=abcdefgh12; lang=es!", "echo: <redacted>!"},
        {"<td>abcdefgh12</td><td>abcdefgh12</td>", "<td><redacted></td><td><redacted></td>"},
        {"token Bearer tok-123 es ENR", "token <redacted> es ENR"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(RedactValues(text, secrets), expected);
    EXPECT_EQ(LoggedText("X-Seen: abcdefgh12\nCookie: other\n[INFO] forged", secrets),
              "X-Seen: <redacted>\\nCookie: <redacted>\\n[INFO] forged");
    EXPECT_EQ(RequestLine(HttpMethod::Post, "https://h", headers,
                          ToMaybe(std::string(R"({"c":"abcdefgh12"})"))),
              "Post => https://h\nHeaders | Cookie : <redacted>, Authorization : <redacted>, "
              "tag : ENR\nPayload | {\"c\":\"<redacted>\"}");
}

}  // namespace
}  // namespace Norvale::Web::Client::RequestLog

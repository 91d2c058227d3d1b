/*
 * Runs the libcurl client against a shared TLS test server over real sockets and judges exchanges
 * from both ends: by the request object's own state and by what the server reports. The echo paths
 * return the request as it arrived, in JSON, and /stats returns running counts of requests,
 * connections and handshakes. Each test has a new client with an empty connection pool, but the
 * server is shared, so counts are compared before and after. Requests move only while a test pumps
 * the client.
 */
#include "host/http/CurlHttpClient.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/runtime/Exceptions.h"
#include "testing/HttpPump.h"
#include "testing/TestBackend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace Norvale::Host {
namespace {

using Engine::HttpHeader;
using Engine::HttpHeaders;
using Engine::HttpRequestOptions;
using Engine::IHttpRequest;
using nlohmann::json;
using Testing::TestBackend;

class CurlHttpClientTest : public ::testing::Test {
  protected:
    std::shared_ptr<IHttpRequest> Fetch(HttpRequestOptions options) {
        return Fetch(client_, std::move(options));
    }

    static std::shared_ptr<IHttpRequest> Fetch(CurlHttpClient& client, HttpRequestOptions options) {
        auto request = client.Create(std::move(options));
        request->Start();
        // A pump that gives up marks the test failed but still returns the request, so callers may
        // get one that is not done.
        EXPECT_TRUE(Testing::PumpUntil(client, [&] { return request->IsDone(); }));
        return request;
    }

    // Each call is itself a request the server counts, so a later reading includes its own call.
    json Stats() {
        const auto request = Fetch({.url = backend_.Url("/stats")});
        return json::parse(request->Text());
    }

    static HttpHeaders EchoedHeaders(const json& echo) {
        HttpHeaders headers;
        for (const auto& pair : echo.at("headers")) headers.push_back({pair[0], pair[1]});
        return headers;
    }

    static std::optional<std::string> Find(const HttpHeaders& headers, const std::string& name) {
        for (const auto& header : headers) {
            if (header.name == name) return header.value;
        }
        return std::nullopt;
    }

    // Declared before client_, whose initializer reads the CA path from it; members are built in
    // declaration order.
    TestBackend& backend_ = TestBackend::Shared();
    CurlHttpClient client_{CurlHttpSettings{.caBundlePath = backend_.CaBundlePath()}};
};

TEST_F(CurlHttpClientTest, SendsMethodPathAndHeadersInOrder) {
    // GET carries no body here: the one given must be dropped, with no Content-Length to announce
    // it.
    const auto request = Fetch({.method = "GET",
                                .url = backend_.Url("/echo/items?a=1&b=2"),
                                .headers = {{"X-Second", "2"}, {"X-First", "1"}, {"X-Empty", ""}},
                                .body = "ignored"});
    ASSERT_FALSE(request->IsNetworkError()) << request->Error();
    EXPECT_EQ(request->ResponseCode(), 200);
    const json echo = json::parse(request->Text());
    EXPECT_EQ(echo.at("method"), "GET");
    EXPECT_EQ(echo.at("target"), "/echo/items?a=1&b=2");
    EXPECT_EQ(echo.at("body"), "");
    const HttpHeaders sent = EchoedHeaders(echo);
    std::vector<std::string> ours;
    for (const auto& header : sent) {
        if (header.name.starts_with("X-")) ours.push_back(header.name + "=" + header.value);
    }
    // libcurl takes a header with nothing after its colon as an order to leave that header out, so
    // the empty value arriving shows that the client writes it in another form.
    EXPECT_EQ(ours, (std::vector<std::string>{"X-Second=2", "X-First=1", "X-Empty="}));
    EXPECT_FALSE(Find(sent, "Content-Length").has_value());
}

TEST_F(CurlHttpClientTest, SendsBodiesAsGivenForEachMethod) {
    struct Case {
        std::string method;
        std::optional<std::string> body;
        std::string expectedBody;
        std::optional<std::string> expectedLength;
    };
    // Lengths count UTF-8 bytes: the first body has 16 characters, but ë takes 2 bytes and ☃ takes
    // 3, which makes 19. A POST without a body still announces length 0, while DELETE drops the
    // body it is given and sends no length.
    const std::vector<Case> cases{
        {"POST", std::string("{\"name\":\"Zoë ☃\"}"), "{\"name\":\"Zoë ☃\"}", "19"},
        {"POST", std::nullopt, "", "0"},
        {"PUT", std::string("[1,2]"), "[1,2]", "5"},
        {"DELETE", std::string("never sent"), "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        const auto request =
            Fetch({.method = c.method, .url = backend_.Url("/echo/body"), .body = c.body});
        ASSERT_FALSE(request->IsNetworkError()) << request->Error();
        const json echo = json::parse(request->Text());
        EXPECT_EQ(echo.at("method"), c.method);
        EXPECT_EQ(echo.at("body"), c.expectedBody);
        const HttpHeaders sent = EchoedHeaders(echo);
        EXPECT_EQ(Find(sent, "Content-Length"), c.expectedLength);
        EXPECT_FALSE(Find(sent, "Expect").has_value());
    }
}

TEST_F(CurlHttpClientTest, ReadsStatusBodyAndRepeatedHeadersWhole) {
    // The query tells the server what to answer; percent-decoded, the first cookie is "a=1;
    // Path=/".
    const auto request = Fetch(
        {.url = backend_.Url("/status/404?body=not%20here&header=Set-Cookie:a%3D1%3B%20Path%3D/"
                             "&header=Set-Cookie:b%3D2")});
    ASSERT_FALSE(request->IsNetworkError());
    EXPECT_EQ(request->ResponseCode(), 404);
    EXPECT_EQ(request->Text(), "not here");
    const std::string text = request->Text();
    EXPECT_EQ(request->Data(), std::vector<std::uint8_t>(text.begin(), text.end()));
    // Repeated headers must stay separate entries: joined into one, two cookies could not be told
    // apart reliably.
    std::vector<std::string> cookies;
    for (const auto& header : request->ResponseHeaders()) {
        if (header.name == "Set-Cookie") cookies.push_back(header.value);
    }
    EXPECT_EQ(cookies, (std::vector<std::string>{"a=1; Path=/", "b=2"}));
}

TEST_F(CurlHttpClientTest, ABodyPastTheBoundIsANetworkErrorWithOrWithoutALength) {
    CurlHttpClient bounded(
        CurlHttpSettings{.caBundlePath = backend_.CaBundlePath(), .maxResponseBytes = 4096});
    // Each length is asked for plain and chunked. 4096 bytes meet the limit exactly and pass, so
    // the bound is inclusive; 300000 must fail even when no length warns the client beforehand.
    for (const auto* query : {"", "?chunked=1"}) {
        SCOPED_TRACE(query);
        const auto within = Fetch(bounded, {.url = backend_.Url("/bytes/4096") + query});
        ASSERT_FALSE(within->IsNetworkError()) << within->Error();
        EXPECT_EQ(within->Text().size(), 4096u);
        const auto past = Fetch(bounded, {.url = backend_.Url("/bytes/300000") + query});
        EXPECT_TRUE(past->IsNetworkError());
        EXPECT_EQ(past->Error(), "the response body is larger than the limit of 4096 bytes");
        // What came in before the failure may be kept, but not beyond the limit.
        EXPECT_LE(past->Text().size(), 4096u);
    }
}

TEST_F(CurlHttpClientTest, ABodyThatAsksToContinueIsSentWithoutWaiting) {
    const auto started = std::chrono::steady_clock::now();
    const auto request = Fetch({.method = "POST",
                                .url = backend_.Url("/echo/continue"),
                                .body = std::string("{\"lap\":3}"),
                                .useHttpContinue = true});
    const auto elapsed = std::chrono::steady_clock::now() - started;
    ASSERT_FALSE(request->IsNetworkError()) << request->Error();
    const json echo = json::parse(request->Text());
    EXPECT_EQ(echo.at("body"), "{\"lap\":3}");
    // Shows that the request did ask to continue; the time check below would mean little without
    // it.
    EXPECT_EQ(Find(EchoedHeaders(echo), "Expect"), "100-continue");
    // libcurl sends the body anyway after a second without an answer.
    EXPECT_LT(elapsed, std::chrono::milliseconds(500));
}

TEST_F(CurlHttpClientTest, ElapsedTimeoutIsANetworkError) {
    const auto started = std::chrono::steady_clock::now();
    // The server holds its answer for 5 seconds, so an end within 3 points to the 1-second
    // timeout.
    const auto request = Fetch({.url = backend_.Url("/delay/5000"), .timeoutSeconds = 1});
    const auto elapsed = std::chrono::steady_clock::now() - started;
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
    EXPECT_LT(elapsed, std::chrono::seconds(3));
}

TEST_F(CurlHttpClientTest, FailedExchangesAreNetworkErrors) {
    // The first server drops an exchange it has accepted; at the second address nothing should be
    // listening, so connecting itself fails.
    const std::vector<std::string> urls{backend_.Url("/drop"), "https://127.0.0.1:1/refused"};
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        const auto request = Fetch({.url = url});
        EXPECT_TRUE(request->IsNetworkError());
        EXPECT_FALSE(request->Error().empty());
        EXPECT_EQ(request->Url(), url);
    }
}

// The dropped connection's socket number goes to the next connection at once: the reactor must
// watch the new socket, not keep the old one's registration.
TEST_F(CurlHttpClientTest, ExchangesGoOnAfterTheServerDropsAPooledConnection) {
    // The first exchange leaves an open connection in the pool for the next request to take over,
    // so the drop hits a connection the client has already used.
    EXPECT_EQ(Fetch({.url = backend_.Url("/echo/before")})->ResponseCode(), 200);
    EXPECT_TRUE(Fetch({.url = backend_.Url("/drop")})->IsNetworkError());
    // Well within libcurl's own time-outs, which would otherwise end the wait on a dead socket.
    const auto after = client_.Create({.url = backend_.Url("/echo/after")});
    after->Start();
    ASSERT_TRUE(Testing::PumpUntil(
        client_, [&] { return after->IsDone(); }, std::chrono::seconds(5)));
    EXPECT_FALSE(after->IsNetworkError()) << after->Error();
    EXPECT_EQ(after->ResponseCode(), 200);
}

TEST_F(CurlHttpClientTest, UntrustedOrMisnamedServerFailsAndSendsNothing) {
    CurlHttpClient systemTrust;  // the system bundle does not hold the test CA
    // Each case breaks one check: the first client lacks the test CA, the second trusts it but
    // meets a certificate for another name.
    const std::vector<std::pair<CurlHttpClient*, std::string>> cases{
        {&systemTrust, backend_.Url("/echo/untrusted")},
        {&client_, "https://127.0.0.1:" + std::to_string(backend_.WrongNamePort()) + "/echo/name"},
    };
    for (const auto& [client, url] : cases) {
        SCOPED_TRACE(url);
        // The counts are read through client_, which trusts the server, whichever client the case
        // tries.
        const long before = Stats().at("requests");
        const auto request = Fetch(*client, {.method = "POST", .url = url, .body = "secret"});
        EXPECT_TRUE(request->IsNetworkError());
        EXPECT_EQ(request->ResponseCode(), 0);
        // Only the second stats request itself reached the server.
        EXPECT_EQ(Stats().at("requests").get<long>(), before + 1);
    }
}

TEST_F(CurlHttpClientTest, SequentialRequestsReuseOneConnection) {
    // This first reading also opens the connection, so its handshake is already in the counts and
    // later requests should add none.
    const json before = Stats();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Fetch({.url = backend_.Url("/echo/" + std::to_string(i))})->ResponseCode(), 200);
    }
    const json after = Stats();
    EXPECT_EQ(after.at("handshakes"), before.at("handshakes"));
    EXPECT_EQ(after.at("connections"), before.at("connections"));
    // Five echoes and the second stats request make 6.
    EXPECT_EQ(after.at("requests").get<long>(), before.at("requests").get<long>() + 6);
}

TEST_F(CurlHttpClientTest, ConcurrentRequestsAllComplete) {
    std::vector<std::shared_ptr<IHttpRequest>> requests;
    // Delays run from 0 to 70 ms, so the exchanges overlap and end at different times.
    for (int i = 0; i < 8; ++i) {
        requests.push_back(
            client_.Create({.url = backend_.Url("/delay/" + std::to_string(i * 10))}));
        requests.back()->Start();
    }
    EXPECT_TRUE(Testing::PumpUntil(client_, [&] { return client_.InFlight() == 0; }));
    for (const auto& request : requests) EXPECT_EQ(request->Text(), "delayed");
}

TEST_F(CurlHttpClientTest, DroppingAnUnfinishedRequestAbortsIt) {
    auto request = client_.Create({.url = backend_.Url("/delay/5000")});
    request->Start();
    client_.Poll();
    EXPECT_EQ(client_.InFlight(), 1);
    // The test holds the last reference, and the count must fall at once, with no poll between:
    // letting go of the request is what cancels it.
    request.reset();
    EXPECT_EQ(client_.InFlight(), 0);
    EXPECT_EQ(Fetch({.url = backend_.Url("/echo/after")})->ResponseCode(), 200);
}

TEST_F(CurlHttpClientTest, RefusesRequestsThatCannotBeSentAsGiven) {
    // All of these fail in Create, before Start. A line break in a name or value would let one
    // header become two on the wire; an empty name, a colon or a trailing space would not make a
    // valid name. PATCH and a negative timeout are refused as well.
    const std::vector<HttpRequestOptions> refused{
        {.method = "PATCH", .url = backend_.Url("/echo/x")},
        {.url = backend_.Url("/echo/x"), .headers = {{"X-Injected", "a\r\nHost: evil"}}},
        {.url = backend_.Url("/echo/x"), .headers = {{"Bad:Name", "v"}}},
        {.url = backend_.Url("/echo/x"), .headers = {{"", "v"}}},
        {.url = backend_.Url("/echo/x"), .headers = {{"Cookie ", "v"}}},
        {.url = backend_.Url("/echo/x"), .headers = {{"X-A\r\nCookie", "v"}}},
        {.url = backend_.Url("/echo/x"), .timeoutSeconds = -1},
    };
    for (const auto& options : refused) {
        EXPECT_THROW(client_.Create(options), System::ArgumentException);
    }
}

TEST_F(CurlHttpClientTest, AnOptionLibcurlRefusesRefusesTheRequestInsteadOfGoingWithoutIt) {
    // Longer than any text libcurl takes as an option.
    const std::string url = backend_.Url("/echo/") + std::string(9 * 1024 * 1024, 'a');
    try {
        client_.Create({.url = url});
        // ADD_FAILURE records the failure and goes on, so the in-flight check below still runs.
        ADD_FAILURE() << "the request was made";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("URL"));
    }
    EXPECT_EQ(client_.InFlight(), 0);
}

TEST(CurlHttpSettingsTest, TheHostConfigurationGivesTheCaBundleAndTheBodyLimit) {
    {
        Engine::ScopedHostConfiguration configuration(Engine::HostConfiguration{});
        const auto defaults = CurlHttpSettings::FromHostConfiguration();
        EXPECT_EQ(defaults.caBundlePath, "");
        EXPECT_EQ(defaults.maxResponseBytes, 16u * 1024 * 1024);
    }
    Engine::ScopedHostConfiguration configuration(
        Engine::HostConfiguration{}.With("caBundle", "ca.pem").With("maxResponseBytes", "1024"));
    const auto settings = CurlHttpSettings::FromHostConfiguration();
    EXPECT_EQ(settings.caBundlePath, "ca.pem");
    EXPECT_EQ(settings.maxResponseBytes, 1024u);
    // Installed on top of the one before; a limit of 0 is refused rather than taken to mean no
    // limit.
    Engine::ScopedHostConfiguration zero(Engine::HostConfiguration{}.With("maxResponseBytes", "0"));
    EXPECT_THROW(CurlHttpSettings::FromHostConfiguration(), System::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Norvale::Host

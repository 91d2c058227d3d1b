/*
 * Drives the web client against a local test backend and checks three things together: what the
 * server received, what the stream delivered and what the logger was given. Await subscribes, runs
 * the host's loop until the stream ends and returns the collected Outcome. The backend's echo
 * answers show the request as it arrived, and its request counter shows when nothing was sent. Log
 * checks are by position: a finished exchange writes a request line and then a response or failure
 * line, so tests that make earlier requests clear the recorded lines first.
 */
#include "host/loop/ScopedFrameLoop.h"
#include "testing/NetworkTestHost.h"
#include "toolkit/web/ReactiveWebClient.h"
#include "toolkit/web/ReactiveWebClientBuilder.h"
#include "toolkit/web/WebErrors.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace Norvale::Web::Client {
namespace {

using Functional::Maybe::ToMaybe;
using nlohmann::json;

// Keeps messages in the order written and checks the tag on each one, so a test that looks only at
// the lines still fails on a wrong tag.
class RecordingLogger final : public Loggers::ILogger {
  public:
    void Write(const std::string& tag, const std::string& message) override {
        EXPECT_EQ(tag, "Norvale.Web.Client");
        lines.push_back(message);
    }
    std::vector<std::string> lines;
};

struct Outcome {
    std::vector<HttpWebResponse> values;
    std::exception_ptr error;
    bool completed = false;
    // Starts true and is only ever and-ed, so a single callback on another thread leaves it false
    // for good.
    bool onMainThread = true;

    // A value alone does not end the stream; completion or an error must follow.
    bool Ended() const { return completed || error; }
    // The response the server echoed, parsed.
    json Echo() const { return json::parse(values.at(0).Body().Value()); }
    // Rethrows the stored error to test its type. The result is empty both when there was no error
    // and when it was of another type, so has_value() on it checks for failure and type at once.
    template <class E>
    std::optional<E> ErrorAs() const {
        if (!error) return std::nullopt;
        try {
            std::rethrow_exception(error);
        } catch (const E& typed) {
            return typed;
        } catch (...) {
            return std::nullopt;
        }
    }
};

class ReactiveWebClientTest : public ::testing::Test {
  protected:
    // The thread that calls this counts as the main thread. The callbacks write to locals by
    // reference, which works because the loop runs inside this call until the stream has ended.
    Outcome Await(const Reactive::Observable<HttpWebResponse>& stream) {
        Outcome outcome;
        const auto mainThread = std::this_thread::get_id();
        const auto check = [&] {
            outcome.onMainThread &= std::this_thread::get_id() == mainThread;
        };
        handle_ = stream.Subscribe(
            [&](const HttpWebResponse& response) {
                check();
                outcome.values.push_back(response);
            },
            [&](std::exception_ptr error) {
                check();
                outcome.error = error;
            },
            [&] {
                check();
                outcome.completed = true;
            });
        // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns
        // void.
        EXPECT_TRUE(host_.RunUntil([&] { return outcome.Ended(); }));
        EXPECT_TRUE(outcome.onMainThread);
        return outcome;
    }

    // Asking is itself a request to the server and writes two lines to logger_. Two calls with
    // nothing sent between them therefore differ by exactly one, which is why tests expect before
    // + 1, and why they clear the log after the first call.
    long ServerRequests() {
        const auto outcome = Await(client_->Get(host_.Backend().Url("/stats"))->Send());
        return outcome.Echo().at("requests");
    }

    std::string Url(const std::string& path) const { return host_.Backend().Url(path); }

    // Returns the matching headers as "name=value" in the order the server listed them. The echo
    // holds them as pairs rather than as an object, so order and repeated names can be checked.
    static std::vector<std::string> SentHeaders(const json& echo, const std::string& prefix) {
        std::vector<std::string> headers;
        for (const auto& pair : echo.at("headers")) {
            const std::string name = pair[0];
            if (name.starts_with(prefix))
                headers.push_back(name + "=" + pair[1].get<std::string>());
        }
        return headers;
    }

    // Declaration order matters: host_ is built first and destroyed last, and logger_ must exist
    // before the initializer of client_ passes it to the builder.
    Testing::NetworkTestHost host_;
    std::shared_ptr<RecordingLogger> logger_ = std::make_shared<RecordingLogger>();
    std::shared_ptr<ReactiveWebClient> client_ =
        ReactiveWebClientBuilder::New().WithLogger(logger_).Build();
    Reactive::DisposablePtr handle_;
};

// The path parameter and the query are filled in before both sending and logging: ":userId"
// becomes 42 and "a b" becomes a%20b.
TEST_F(ReactiveWebClientTest, GetSendsQueryAndHeadersInOrderAndLogsBothLines) {
    const auto request = client_->Get(Url("/echo/users/:userId"))
                             ->ReplacePathParam("userId", "42")
                             ->AddQueryParam("season", "a b")
                             ->PutHeaders("X-Second", "2")
                             ->PutHeaders("X-First", "1")
                             ->PutHeaders("Cookie", "session=s3cret");
    const auto outcome = Await(request->Send());
    ASSERT_EQ(outcome.values.size(), 1u);
    EXPECT_TRUE(outcome.completed);
    const json echo = outcome.Echo();
    EXPECT_EQ(echo.at("method"), "GET");
    EXPECT_EQ(echo.at("target"), "/echo/users/42?season=a%20b");
    // X-Second was put first and must stay first; storage sorted by name would turn the two round.
    EXPECT_EQ(SentHeaders(echo, "X-"), (std::vector<std::string>{"X-Second=2", "X-First=1"}));
    // The server gets the real cookie; only the log hides it.
    EXPECT_EQ(SentHeaders(echo, "Cookie"), std::vector<std::string>{"Cookie=session=s3cret"});
    EXPECT_TRUE(SentHeaders(echo, "Content-Type").empty());
    ASSERT_EQ(logger_->lines.size(), 2u);
    EXPECT_EQ(logger_->lines[0], "Get => " + Url("/echo/users/42?season=a%20b") +
                                     "\nHeaders | X-Second : 2, X-First : 1, Cookie : <redacted>");
    // The echoed cookie is the request's own secret: the logged body shows it redacted.
    std::string body = outcome.values[0].Body().Value();
    // The name is followed by a comma here, not a colon, so the redaction by header name does not
    // apply. What matches is the whole header value, "session=s3cret"; "s3cret" alone has 6
    // characters, below the 8 that SecretValuesOf asks of a single cookie.
    const std::string cookie = R"(["Cookie","session=s3cret"])";
    // Must be an ASSERT: replace throws when given npos as its position.
    ASSERT_NE(body.find(cookie), std::string::npos);
    body.replace(body.find(cookie), cookie.size(), R"(["Cookie","<redacted>"])");
    EXPECT_EQ(logger_->lines[1], "Response: 200\nBody: " + body);
}

// POST and PUT send the body, with a JSON content type unless the request set its own; POST names
// that type even for an empty body. GET and DELETE drop the body and send no content type.
TEST_F(ReactiveWebClientTest, BodiesAndContentTypeFollowTheMethod) {
    struct Case {
        std::string name;
        HttpWebRequestPtr request;
        std::string body;
        std::string expectedMethod;
        std::string expectedBody;
        // A list rather than a string, so that an empty one means the header is absent and a
        // header sent twice would show up.
        std::vector<std::string> expectedContentType;
    };
    const std::vector<Case> cases{
        {"post json",
         client_->Post(Url("/echo/p")),
         R"({"name":"Zoë ☃"})",
         "POST",
         R"({"name":"Zoë ☃"})",
         {"Content-Type=application/json;charset=UTF-8"}},
        {"post empty",
         client_->Post(Url("/echo/p")),
         "",
         "POST",
         "",
         {"Content-Type=application/json;charset=UTF-8"}},
        {"own content type",
         client_->Put(Url("/echo/p"))->PutHeaders("Content-Type", "text/plain"),
         "x",
         "PUT",
         "x",
         {"Content-Type=text/plain"}},
        {"delete", client_->Delete(Url("/echo/p")), "ignored", "DELETE", "", {}},
        {"get", client_->Get(Url("/echo/p")), "ignored", "GET", "", {}},
    };
    for (const auto& c : cases) {
        // The checks are shared by all cases, so the trace is what names the failing one.
        SCOPED_TRACE(c.name);
        const auto outcome = Await(c.request->SendJson(c.body));
        ASSERT_EQ(outcome.values.size(), 1u);
        const json echo = outcome.Echo();
        EXPECT_EQ(echo.at("method"), c.expectedMethod);
        EXPECT_EQ(echo.at("body"), c.expectedBody);
        EXPECT_EQ(SentHeaders(echo, "Content-Type"), c.expectedContentType);
    }
}

// The payload line records what the caller passed to Send, not what went over the wire. There is
// no header line, since the request has no headers.
TEST_F(ReactiveWebClientTest, AGetWithABodyLogsThePayloadButSendsNone) {
    const auto outcome = Await(client_->Get(Url("/echo/g"))->Send("{\"a\":1}"));
    EXPECT_EQ(outcome.Echo().at("body"), "");
    EXPECT_EQ(logger_->lines.at(0), "Get => " + Url("/echo/g") + "\nPayload | {\"a\":1}");
}

// Checks both sides of the client's success rule: 399 arrives as a value, while 404 ends the
// stream with an error that carries status, headers and body.
TEST_F(ReactiveWebClientTest, Status399IsDeliveredAnd404FailsWithTheAnswer) {
    const auto delivered = Await(client_->Get(Url("/status/399?body=almost"))->Send());
    ASSERT_EQ(delivered.values.size(), 1u);
    EXPECT_EQ(delivered.values[0].StatusCode(), 399);

    // Drops the two lines of the 399 exchange, so that the count and index below refer to the 404
    // alone.
    logger_->lines.clear();
    const auto failed =
        Await(client_
                  ->Get(Url("/status/404?body=gone&header=Set-Cookie:a%3D1%3B%20Expires%3DWed,"
                            "%2021%20Oct%202037%2007:28:00%20GMT%3B%20Path%3D/"
                            "&header=Set-Cookie:b%3D2&header=Vary:Accept&header=Vary:Cookie"))
                  ->Send());
    const auto error = failed.ErrorAs<Error::HttpWebResponseError>();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->StatusCode(), 404);
    // The same four bytes are available as text and raw.
    EXPECT_EQ(error->Body(), ToMaybe(std::string("gone")));
    EXPECT_EQ(error->RawBody(), ToMaybe(Bytes{'g', 'o', 'n', 'e'}));
    // Cookies are never folded into one field; other repeated fields are, as HTTP joins lists.
    EXPECT_EQ(error->ResponseHeaders().Get("Set-Cookie"),
              ToMaybe(std::string("a=1; Expires=Wed, 21 Oct 2037 07:28:00 GMT; Path=/")));
    EXPECT_EQ(error->ResponseHeaders().Get("Vary"), ToMaybe(std::string("Accept, Cookie")));
    ASSERT_EQ(logger_->lines.size(), 2u);
    EXPECT_EQ(logger_->lines[1], "Response: 404\nBody: gone");
}

// A 400 page that quotes the request: neither the response line of the log nor the error's
// logged body shows the cookie, whole or as its value alone, and no line of the page can pass
// for a line of ours. The error keeps the body as it came for whoever reads it.
TEST_F(ReactiveWebClientTest, APageThatEchoesTheRequestShowsNoCredentialInTheLog) {
    // At 25 characters the value is long enough to be hidden on its own, not only as part of
    // "sid=...". The body repeats it so that the request's payload line is tested as well.
    const std::string value = "s3cr3t-login-cookie-value";
    const auto outcome = Await(client_->Post(Url("/echo-page/login"))
                                   ->PutHeaders("Cookie", "sid=" + value)
                                   ->Send(R"({"echoed":"sid=)" + value + R"("})"));
    const auto error = outcome.ErrorAs<Error::HttpWebResponseError>();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->StatusCode(), 400);
    EXPECT_NE(error->Body().Value().find(value), std::string::npos);
    ASSERT_EQ(logger_->lines.size(), 2u);
    EXPECT_EQ(logger_->lines[0].find(value), std::string::npos) << logger_->lines[0];
    const std::string& response = logger_->lines[1];
    // The page's own line break appears as a backslash and an n, while the break before "Body: "
    // is a real one written by the logger.
    EXPECT_TRUE(response.starts_with("Response: 400\nBody: <html><pre>Bad request\\nPOST "))
        << response;
    for (const auto& logged : {response, error->LoggedBody()}) {
        EXPECT_EQ(logged.find(value), std::string::npos) << logged;
        EXPECT_NE(logged.find("Cookie: <redacted>"), std::string::npos) << logged;
        // In the response line "Body: " starts at index 14, after the real break at 13, so the
        // search begins at 15 and must find no other. In a text without "Body: ", npos + 1 wraps
        // to 0 and the whole text is searched.
        EXPECT_EQ(logged.find("\n", logged.find("Body: ") + 1), std::string::npos) << logged;
    }
}

// An exchange whose answer is known to be small says so: a 15 MB answer then fails as soon as
// it passes the limit, whatever the client's own limit.
TEST_F(ReactiveWebClientTest, AnAnswerOverTheRequestsBodyLimitFailsAtTheLimit) {
    // 1000 bytes under a limit of 64 * 1024 = 65536 shows that the limit itself does not disturb a
    // small answer.
    const auto small = Await(client_->Get(Url("/huge/1000"))->MaxResponseBytes(64 * 1024)->Send());
    ASSERT_TRUE(small.completed);
    EXPECT_EQ(small.values.at(0).Body().Value().size(), 1000u);
    const auto huge =
        Await(client_->Get(Url("/huge/15000000"))->MaxResponseBytes(64 * 1024)->Send());
    const auto error = huge.ErrorAs<Error::NetworkException>();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Description(), "the response body is larger than the limit of 65536 bytes");
}

// A timeout counts as a transport failure: the second log line is the one from
// TransportFailureLine, not a response line.
TEST_F(ReactiveWebClientTest, ElapsedTimeoutFailsWithNetworkExceptionAndTheFailureLine) {
    const auto outcome = Await(client_->Get(Url("/delay/3000"))->Timeout(1)->Send());
    const auto error = outcome.ErrorAs<Error::NetworkException>();
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->Description().find("timed out"), std::string::npos) << error->Description();
    ASSERT_EQ(logger_->lines.size(), 2u);
    EXPECT_EQ(logger_->lines[1], "Could not get response from: " + Url("/delay/3000") +
                                     " . Verify that is the correct url.");
}

// Reachability is checked before the request line is written, so the log stays empty and the
// server's count does not move.
TEST_F(ReactiveWebClientTest, UnreachableNetworkFailsBeforeAnythingIsLoggedOrSent) {
    const long before = ServerRequests();
    logger_->lines.clear();
    host_.Reachability().Set(Engine::NetworkReachability::NotReachable);
    const auto outcome = Await(client_->Post(Url("/echo/x"))->Send("{}"));
    const auto error = outcome.ErrorAs<NetworkNotReachable>();
    ASSERT_TRUE(error.has_value());
    EXPECT_STREQ(error->what(), "Network unreachable, check the internet connection.");
    EXPECT_TRUE(logger_->lines.empty());
    // Has to be restored before ServerRequests, whose own request would otherwise be refused too.
    host_.Reachability().Set(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(ServerRequests(), before + 1);
}

// Two separate refusals: a server reached under a name that does not fit it, and one whose CA the
// HTTP client does not know. Each POST carries a body, and the count shows that neither reached
// the server's handler.
TEST_F(ReactiveWebClientTest, UntrustedOrMisnamedServersFailWithNetworkExceptionAndGetNothing) {
    const long before = ServerRequests();
    const std::string misnamed =
        "https://127.0.0.1:" + std::to_string(host_.Backend().WrongNamePort()) + "/echo/name";
    const auto wrongName = Await(client_->Post(misnamed)->Send("{\"secret\":1}"));
    EXPECT_TRUE(wrongName.ErrorAs<Error::NetworkException>().has_value());
    {
        // The system's own trust store does not hold the test CA.
        Engine::ScopedHttpClient systemTrust(std::make_shared<Host::CurlHttpClient>());
        const auto untrusted = Await(client_->Post(Url("/echo/untrusted"))->Send("{}"));
        EXPECT_TRUE(untrusted.ErrorAs<Error::NetworkException>().has_value());
    }
    // Asked after the block has ended, because this request goes to the same backend and needs the
    // client that knows the test CA.
    EXPECT_EQ(ServerRequests(), before + 1);
}

// Method replaces the one chosen by Get. The request line is written before the method is refused,
// and comparing the whole list shows that no second line follows.
TEST_F(ReactiveWebClientTest, PatchIsRefusedAfterItsRequestLine) {
    const auto outcome =
        Await(client_->Get(Url("/echo/x"))->Method(Methods::HttpMethod::Patch)->Send());
    const auto error = outcome.ErrorAs<Error::HttpMethodNotSupportedException>();
    ASSERT_TRUE(error.has_value());
    EXPECT_STREQ(error->what(), "HttpMethod: Patch is not supported by the client.");
    EXPECT_EQ(logger_->lines, std::vector<std::string>{"Patch => " + Url("/echo/x")});
}

// A CR LF in a name or value would end the field and start another, such as "Host: other", on the
// wire or a false "Response: 200" line in the log. Names holding a space are refused as well.
TEST_F(ReactiveWebClientTest, AHeaderThatCannotBeSentFailsTheStreamBeforeAnythingIsLogged) {
    for (const auto& [name, value] :
         std::vector<std::pair<std::string, std::string>>{{"X-Evil", "a\r\nHost: other"},
                                                          {"X-Note", "a\r\nResponse: 200"},
                                                          {"X-A\r\nCookie", "session=s3cret"},
                                                          {"Cookie ", "session=s3cret"},
                                                          {"X A", "v"}}) {
        const auto outcome = Await(client_->Get(Url("/echo/x"))->PutHeaders(name, value)->Send());
        EXPECT_TRUE(outcome.ErrorAs<System::ArgumentException>().has_value()) << name;
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(logger_->lines.empty()) << logger_->lines.front();
}

TEST_F(ReactiveWebClientTest, UserInformationInTheUrlIsNeverLogged) {
    std::string url = Url("/echo/x");
    url.insert(url.find("://") + 3, "racer:s3cret@");
    const auto outcome = Await(client_->Get(url)->Send());
    ASSERT_EQ(outcome.values.size(), 1u);
    ASSERT_FALSE(logger_->lines.empty());
    const auto redacted = "https://<redacted>@" + Url("/echo/x").substr(8);
    EXPECT_EQ(logger_->lines[0], "Get => " + redacted);
    // Covers the response line too, whose body is the server's echo of the request.
    for (const auto& line : logger_->lines) EXPECT_EQ(line.find("s3cret"), std::string::npos);
}

// Dispose follows Subscribe directly, before the loop has run a frame. The 100 ms afterwards give
// a stray request time to reach the server and be counted.
TEST_F(ReactiveWebClientTest, DisposingBeforeTheRequestStartsSendsNothing) {
    const long before = ServerRequests();
    client_->Get(Url("/echo/never"))
        ->Send()
        .Subscribe([](const HttpWebResponse&) { ADD_FAILURE() << "delivered after disposal"; })
        ->Dispose();
    host_.RunFor(std::chrono::milliseconds(100));
    EXPECT_EQ(ServerRequests(), before + 1);
}

TEST_F(ReactiveWebClientTest, DisposingInFlightDeliversNothingButTheExchangeEnds) {
    auto handle = client_->Get(Url("/delay/50"))->Send().Subscribe([](const HttpWebResponse&) {
        ADD_FAILURE() << "delivered after disposal";
    });
    // Makes sure the exchange has really started; otherwise this would repeat the test above.
    ASSERT_TRUE(host_.RunUntil([&] { return host_.Client().InFlight() == 1; }));
    handle->Dispose();
    // Disposal cuts off the subscriber, not the transfer: the exchange runs on, writes its
    // response line and leaves nothing in flight.
    EXPECT_TRUE(host_.RunUntil([&] { return logger_->lines.size() == 2; }));
    EXPECT_EQ(logger_->lines[1], "Response: 200\nBody: delayed");
    EXPECT_EQ(host_.Client().InFlight(), 0);
}

// Keeps what is scheduled on it until the test hands it on, from another thread as the pool would.
class HeldScheduler final : public Reactive::IScheduler {
  public:
    Reactive::TimePoint Now() const override { return {}; }
    // Ignores the delay and returns an empty disposable, so disposing the result does not take the
    // action back.
    Reactive::DisposablePtr Schedule(std::function<void()> action, Reactive::Duration) override {
        held.push_back(std::move(action));
        return Reactive::Disposable::Empty();
    }
    // Joins before returning, so the actions have finished when the caller looks at their effects.
    // The clear puts the moved-from vector into a known state.
    void RunElsewhere() {
        std::thread([work = std::move(held)] {
            for (const auto& action : work) action();
        }).join();
        held.clear();
    }
    std::vector<std::function<void()>> held;
};

TEST_F(ReactiveWebClientTest, AnExchangeAskedOnALoopThatHasGoneIsNotSentFromTheLoopAfterIt) {
    const long before = ServerRequests();
    const auto pool = std::make_shared<HeldScheduler>();
    // Needs its own client, because the fixture's one uses the default async scheduler.
    const auto client = ReactiveWebClientBuilder::New().WithAsyncThreadScheduler(pool).Build();
    Reactive::DisposablePtr handle;
    {
        // A test's loop that ends while its request is on the pool.
        Host::ScopedFrameLoop earlier;
        handle = client->Get(Url("/echo/late"))->Send().Subscribe([](const HttpWebResponse&) {});
        // One frame carries the exchange as far as the pool, where it is held while this loop is
        // destroyed.
        earlier->RunFrame();
        ASSERT_EQ(pool->held.size(), 1u);
    }
    // Handed back, it must not reach this loop's queue, where the next frame would send it.
    const auto pending = host_.Loop().PendingWorkCount();
    pool->RunElsewhere();
    // The count must be the same as before the pool ran: work belonging to the ended loop is
    // dropped, not queued on the loop now in place.
    EXPECT_EQ(host_.Loop().PendingWorkCount(), pending);
    host_.RunFor(std::chrono::milliseconds(50));
    EXPECT_EQ(ServerRequests(), before + 1);
    EXPECT_EQ(host_.Client().InFlight(), 0);
    handle->Dispose();
}

// Leaving the logger out and passing null to the builder both end in an EmptyLogger; the proxies
// and the main thread scheduler stay null.
TEST_F(ReactiveWebClientTest, BuilderDefaultsAndAbsentLoggers) {
    const auto plain = ReactiveWebClientBuilder::New().Build();
    EXPECT_NE(std::dynamic_pointer_cast<Utilities::EmptyLogger>(plain->Logger()), nullptr);
    EXPECT_EQ(plain->RequestProxy(), nullptr);
    EXPECT_EQ(plain->ResponseProxy(), nullptr);
    EXPECT_EQ(plain->MainThreadScheduler(), nullptr);
    const auto withNull = ReactiveWebClientBuilder::New().WithLogger(nullptr).Build();
    EXPECT_NE(std::dynamic_pointer_cast<Utilities::EmptyLogger>(withNull->Logger()), nullptr);

    // Unlike the builder, the setter stores the null. The request must still succeed, and the
    // earlier logger must hear nothing of it.
    client_->SetLogger(nullptr);
    const auto outcome = Await(client_->Get(Url("/echo/quiet"))->Send());
    EXPECT_EQ(outcome.values.size(), 1u);
    EXPECT_TRUE(logger_->lines.empty());
}

// The request took its logger when Get was called, so both lines go to the old one although it is
// sent after the change.
TEST_F(ReactiveWebClientTest, SettingsAreReadWhenARequestIsCreated) {
    const auto early = client_->Get(Url("/echo/early"));
    const auto quiet = std::make_shared<RecordingLogger>();
    client_->SetLogger(quiet);
    Await(early->Send());
    EXPECT_EQ(logger_->lines.size(), 2u);
    EXPECT_TRUE(quiet->lines.empty());
}

}  // namespace
}  // namespace Norvale::Web::Client

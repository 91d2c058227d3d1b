/*
 * Exercises the request builder and its responses without a network. The fixture hands its current
 * service to the requests it builds; subscribing to a send makes that service record the request
 * and answer within the call, and Collect gathers what comes out. Tests then look at the record
 * for what was sent and at the outcome for what the caller received. Since builder steps may write
 * to the receiver as well as return a new request, many tests keep both pointers and compare their
 * maps, by address for sharing and by content for values.
 */
#include "core/json/JsonObject.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/Sources.h"
#include "toolkit/web/HttpWebRequest.h"
#include "toolkit/web/WebErrors.h"

#include <gtest/gtest.h>

#include <vector>

namespace Norvale::Web::Client {
namespace {

using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
using Methods::HttpMethod;

// Answers every request at once with a scripted response and writes what it was asked to send to
// a record the fixture owns: a sent request holds its service, so a service that held the record
// would keep itself alive.
class ScriptedService final : public IRequestService {
  public:
    // One body string serves as both the text and the raw bytes of the answer, so a test can check
    // the two against each other.
    explicit ScriptedService(std::vector<HttpWebRequestPtr>& record, int status = 200,
                             std::string body = "ok")
        : sent(record), status_(status), body_(std::move(body)) {}

    Reactive::Observable<HttpWebResponse> Execute(const HttpWebRequestPtr& request) override {
        // The record grows here, when the stream's source is executed, and holds the very pointer
        // it was given, so tests can compare requests by identity.
        sent.push_back(request);
        const auto headers = std::make_shared<TextMap>(TextMap{{"X-Answer", "1"}});
        return Reactive::Return(HttpWebResponse(
            status_, ToMaybe(body_), ToMaybe(Bytes(body_.begin(), body_.end())), headers));
    }

    std::vector<HttpWebRequestPtr>& sent;

  private:
    int status_;
    std::string body_;
};

// The three ways a stream can report are kept apart, so a test can tell a value followed by
// completion from a failure without a value.
struct Outcome {
    std::vector<HttpWebResponse> values;
    std::exception_ptr error;
    bool completed = false;
};

// The callbacks write to a local through references, so this suits only streams that finish inside
// Subscribe, as the scripted ones do. A stream that answers later needs a helper that waits.
Outcome Collect(const Reactive::Observable<HttpWebResponse>& stream) {
    Outcome outcome;
    stream.Subscribe([&](const HttpWebResponse& response) { outcome.values.push_back(response); },
                     [&](std::exception_ptr error) { outcome.error = error; },
                     [&] { outcome.completed = true; });
    return outcome;
}

// Keeps the map's own iteration order, so comparing the result checks the order of the entries as
// well as their contents.
std::vector<TextMap::Entry> Entries(const TextMap& map) {
    return {map.begin(), map.end()};
}

// GoogleTest builds a new fixture object for each test, so the record starts empty and a replaced
// service does not carry over.
class HttpWebRequestTest : public ::testing::Test {
  protected:
    // The new service writes to the same record as the default one. It takes effect only once
    // assigned to service_, and only for requests built after that.
    std::shared_ptr<ScriptedService> Service(int status, std::string body) {
        return std::make_shared<ScriptedService>(sent_, status, std::move(body));
    }

    std::vector<HttpWebRequestPtr> sent_;
    // Declared after sent_ because members are initialised in declaration order and this service
    // is given a reference to that record.
    std::shared_ptr<ScriptedService> service_ = std::make_shared<ScriptedService>(sent_);
    // Reads service_ at the time of the call, so a test that wants another answer must assign
    // service_ before calling this.
    HttpWebRequestPtr Get(const std::string& url = "https://h/users/:userId/inventory") {
        return HttpWebRequest::Get(url, service_);
    }
};

// The short address "u" is enough for the last two checks: building a request does not demand an
// absolute URL.
TEST_F(HttpWebRequestTest, NewRequestsHaveTheirDefaults) {
    const auto request = HttpWebRequest::Post("https://h/p", service_);
    EXPECT_EQ(request->GetMethod(), HttpMethod::Post);
    EXPECT_EQ(request->GetTimeout(), 10);
    EXPECT_FALSE(request->GetUseHttpContinue());
    EXPECT_FALSE(request->GetBody().HasValue());
    EXPECT_TRUE(request->GetHeaders()->Empty());
    EXPECT_EQ(HttpWebRequest::Put("u", service_)->GetMethod(), HttpMethod::Put);
    EXPECT_EQ(HttpWebRequest::Delete("u", service_)->GetMethod(), HttpMethod::Delete);
}

// The first result is dropped on purpose: "a" reaches the second request only because the call
// also wrote it to r. The returned map is a copy, so adding "c" to r afterwards leaves second with
// its two entries.
TEST_F(HttpWebRequestTest, PutHeaderChangesTheReceiverThenCopies) {
    const auto r = Get();
    r->PutHeaders("a", "1");
    const auto second = r->PutHeaders("b", "2");
    EXPECT_EQ(Entries(*second->GetHeaders()),
              (std::vector<TextMap::Entry>{{"a", "1"}, {"b", "2"}}));
    EXPECT_NE(second->GetHeaders(), r->GetHeaders());
    r->PutHeaders("c", "3");
    EXPECT_EQ(second->GetHeaders()->Count(), 2u);
}

// Unlike the name and value form, the map form merges into a copy: "a" becomes 9 in merged and
// stays 1 in r. Only the headers are copied; the query map remains the same object in both
// requests.
TEST_F(HttpWebRequestTest, PutHeadersWithAMapLeavesTheReceiverAlone) {
    const auto r = Get();
    r->PutHeaders("a", "1");
    const auto merged = r->PutHeaders(TextMap{{"a", "9"}, {"b", "2"}});
    EXPECT_EQ(Entries(*merged->GetHeaders()),
              (std::vector<TextMap::Entry>{{"a", "9"}, {"b", "2"}}));
    EXPECT_EQ(Entries(*r->GetHeaders()), (std::vector<TextMap::Entry>{{"a", "1"}}));
    EXPECT_EQ(merged->GetQueryParams(), r->GetQueryParams());
}

// The refused value must not be stored, hence the second look at the timeout, which is still the
// default of 10.
TEST_F(HttpWebRequestTest, ANegativeTimeoutIsRefusedAndZeroMeansNone) {
    const auto r = Get();
    EXPECT_THROW(r->Timeout(-1), System::ArgumentOutOfRangeException);
    EXPECT_EQ(r->GetTimeout(), 10);
    EXPECT_EQ(r->Timeout(0)->GetTimeout(), 0);
}

// EXPECT_EQ and EXPECT_NE on the map getters compare pointers here, so they tell a shared map from
// an equal copy.
TEST_F(HttpWebRequestTest, StepsShareOrCopyMapsAsTheySay) {
    const auto r = Get();
    const auto timed = r->Timeout(30);
    const auto queried = r->AddQueryParam("a", "1");
    EXPECT_EQ(timed->GetTimeout(), 30);
    EXPECT_EQ(r->GetTimeout(), 10);
    // timed was made before the parameter was added, yet it sees it: Timeout shares the query map,
    // and AddQueryParam writes to that shared map before its result gets a copy.
    EXPECT_EQ(timed->GetQueryParams()->Get("a"), ToMaybe(std::string("1")));
    EXPECT_NE(queried->GetQueryParams(), r->GetQueryParams());
    EXPECT_EQ(queried->GetHeaders(), r->GetHeaders());
    const auto bearer = r->AddBearerAuthentication("t0k");
    // The token is added to the receiver's headers too, so a request that shares r's header map,
    // such as queried, carries it as well.
    EXPECT_EQ(r->GetHeaders()->Get("Authorization"), ToMaybe(std::string("Bearer t0k")));
    EXPECT_NE(bearer->GetHeaders(), r->GetHeaders());
    EXPECT_TRUE(r->UseHttpContinue()->GetUseHttpContinue());
    EXPECT_EQ(r->Method(HttpMethod::Put)->GetPathParams(), r->GetPathParams());
}

// The value 7 is stored under its key and not written into the template, so it also fills the :id
// of the new URL, for the receiver and the result alike.
TEST_F(HttpWebRequestTest, UrlReplacesTheReceiversUrlToo) {
    const auto r = Get("https://h/a/:id");
    r->ReplacePathParam("id", "7");
    const auto moved = r->Url("https://h/b/:id");
    EXPECT_EQ(r->GetUrl(), "https://h/b/7");
    EXPECT_EQ(moved->GetUrl(), "https://h/b/7");
}

// A key may be given with or without its leading colon. In the third row ":game" occurs in the
// template only as the start of ":gameId", so the call does not throw but nothing is replaced. The
// last rows use values that could be mistaken for replacement patterns or for another parameter;
// percent-encoding turns ":b" into "%3Ab", which leaves only the template's own ":b".
TEST_F(HttpWebRequestTest, PathParametersAreReplacedAsWholeWordsAndEncoded) {
    struct Case {
        std::string url;
        std::string key;
        std::string value;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"https://h/users/:userId/inventory", ":userId", "42", "https://h/users/42/inventory"},
        {"https://h/users/:userId/inventory", "userId", "42", "https://h/users/42/inventory"},
        {"https://h/games/:gameId", ":game", "1", "https://h/games/:gameId"},
        {"https://h/users/:userId", "userId", "a/b?c#d e", "https://h/users/a%2Fb%3Fc%23d%20e"},
        {"https://h/users/:userId", "userId", "$0\\1", "https://h/users/%240%5C1"},
        {"https://h/:a/:b", "a", ":b", "https://h/%3Ab/:b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url + " " + c.key);
        EXPECT_EQ(Get(c.url)->ReplacePathParam(c.key, c.value)->GetUrl(), c.expected);
    }
}

// The second call is accepted although GetUrl would already give /a/1, because the key is looked
// up in the template, which still contains :id.
TEST_F(HttpWebRequestTest, LastPathValueWinsAndAppliesToALaterUrl) {
    const auto r = Get("https://h/a/:id");
    r->ReplacePathParam("id", "1");
    r->ReplacePathParam("id", "2");
    EXPECT_EQ(r->GetUrl(), "https://h/a/2");
}

TEST_F(HttpWebRequestTest, MissingPathParameterFailsAtOnceAndChangesNothing) {
    const auto r = Get("https://h/games/:gameId");
    try {
        r->ReplacePathParam(":userId", "1");
        // Without this the test would pass when nothing is thrown, since the checks on the message
        // sit in the handler.
        FAIL() << "no exception";
    } catch (const PathParamInUrlNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Param: :userId is not present in the url");
    }
    // The failed call must not leave its value behind, or it would be applied if a later URL had
    // that parameter.
    EXPECT_TRUE(r->GetPathParams()->Empty());
    // Keys are case-sensitive: the template has :gameId, so "GameId" is not found.
    EXPECT_THROW(r->ReplacePathParam("GameId", "1"), PathParamInUrlNotFoundException);
}

TEST_F(HttpWebRequestTest, QueryIsAppendedEncodedInOrder) {
    EXPECT_EQ(Get("https://h/p")->GetAbsUrl(), "https://h/p");
    const auto r = Get("https://h/p");
    r->AddQueryParam("a", "1");
    EXPECT_EQ(r->AddQueryParam("b", "x y")->GetAbsUrl(), "https://h/p?a=1&b=x%20y");
    // An address that already has a query is continued with "&", and one ending in "?" or "&" gets
    // no second separator. Encoding works on UTF-8 bytes, so "é" becomes the two escapes %C3%A9.
    const auto withQuery = Get("https://h/p?v=2");
    EXPECT_EQ(withQuery->AddQueryParam("k&=", "é")->GetAbsUrl(), "https://h/p?v=2&k%26%3D=%C3%A9");
    EXPECT_EQ(Get("https://h/p?")->AddQueryParam("a", "1")->GetAbsUrl(), "https://h/p?a=1");
    EXPECT_EQ(Get("https://h/p?v=2&")->AddQueryParam("a", "1")->GetAbsUrl(), "https://h/p?v=2&a=1");
    // The query goes before the fragment, never into it.
    EXPECT_EQ(Get("https://h/p#top")->AddQueryParam("a", "1")->GetAbsUrl(), "https://h/p?a=1#top");
    // A space in the address itself is refused, whereas the same character in a query value is
    // encoded as %20.
    EXPECT_THROW(Get("https://h/a b")->AddQueryParam("a", "1")->GetAbsUrl(),
                 System::FormatException);
}

// Tests both sides of the boundary: 399 arrives as a value, while 400 arrives as an error that
// still carries the status, text, bytes and headers of the answer.
TEST_F(HttpWebRequestTest, StatusBelow400IsDeliveredAndAbove399Fails) {
    service_ = Service(399, "fine");
    const auto delivered = Collect(Get()->Send());
    ASSERT_EQ(delivered.values.size(), 1u);
    EXPECT_EQ(delivered.values[0].StatusCode(), 399);
    EXPECT_TRUE(delivered.completed);

    service_ = Service(400, "bad");
    const auto failed = Collect(Get()->Send());
    EXPECT_TRUE(failed.values.empty());
    ASSERT_TRUE(failed.error);
    try {
        std::rethrow_exception(failed.error);
    } catch (const Error::HttpWebResponseError& error) {
        EXPECT_EQ(error.StatusCode(), 400);
        EXPECT_EQ(error.Body(), ToMaybe(std::string("bad")));
        EXPECT_EQ(error.RawBody(), ToMaybe(Bytes{'b', 'a', 'd'}));
        EXPECT_EQ(error.ResponseHeaders().Get("X-Answer"), ToMaybe(std::string("1")));
    }
}

// The body is set when Send is called, but nothing is recorded until the stream is subscribed to.
// One stream collected twice therefore gives two entries in the record.
TEST_F(HttpWebRequestTest, SendSetsTheBodyAndEachSubscriptionSendsAgain) {
    const auto r = HttpWebRequest::Post("https://h/p", service_);
    const auto stream = r->Send();
    EXPECT_EQ(r->GetBody(), ToMaybe(std::string()));
    EXPECT_TRUE(service_->sent.empty());
    Collect(stream);
    Collect(stream);
    EXPECT_EQ(service_->sent.size(), 2u);
    Collect(r->SendJson("{\"a\":1}"));
    EXPECT_EQ(service_->sent.back()->GetBody(), ToMaybe(std::string("{\"a\":1}")));
    EXPECT_EQ(r->GetBody(), ToMaybe(std::string("{\"a\":1}")));
}

TEST_F(HttpWebRequestTest, SendsAJsonObjectAsItsText) {
    const auto object = Json::JsonObject::FromJson("{\"name\":\"Racer\"}");
    const auto r = HttpWebRequest::Post("https://h/p", service_);
    Collect(r->Send(object));
    EXPECT_EQ(service_->sent.back()->GetBody(), ToMaybe(std::string("{\"name\":\"Racer\"}")));
    // The array overloads are templates declared on IHttpWebRequest, so they are called through
    // that type. They turn the array into text and pass it to the string forms.
    const HttpWebRequestPtr asInterface = r;
    Collect(asInterface->Send(Json::JsonArray<std::int64_t>::FromJson("[1,2]")));
    EXPECT_EQ(service_->sent.back()->GetBody(), ToMaybe(std::string("[1,2]")));
    Collect(asInterface->SendJsonArray(Json::JsonArray<std::int64_t>::FromJson("[3]")));
    EXPECT_EQ(service_->sent.back()->GetBody(), ToMaybe(std::string("[3]")));
    Collect(r->SendJsonObject(object));
    EXPECT_EQ(service_->sent.back()->GetBody(), ToMaybe(std::string("{\"name\":\"Racer\"}")));
}

// Ignores the request it is given and yields either the stored replacement or, when empty is set,
// no request at all.
class SwapRequest final : public IRequestProxy {
  public:
    explicit SwapRequest(HttpWebRequestPtr replacement, bool empty = false)
        : replacement_(std::move(replacement)), empty_(empty) {}
    Reactive::Observable<HttpWebRequestPtr> Proxy(const HttpWebRequestPtr&) override {
        return empty_ ? Reactive::Empty<HttpWebRequestPtr>() : Reactive::Return(replacement_);
    }

  private:
    HttpWebRequestPtr replacement_;
    bool empty_;
};

class RewriteStatus final : public IResponseProxy {
  public:
    explicit RewriteStatus(int status) : status_(status) {}
    Reactive::Observable<HttpWebResponse> Proxy(const HttpWebRequestPtr&,
                                                const HttpWebResponse& response) override {
        // Status 0 is this helper's switch for an empty stream; other values replace the status
        // and keep the body, bytes and headers.
        if (status_ == 0) return Reactive::Empty<HttpWebResponse>();
        return Reactive::Return(
            HttpWebResponse(status_, response.Body(), response.RawData(), response.Headers()));
    }

  private:
    int status_;
};

TEST_F(HttpWebRequestTest, RequestProxyChoosesWhatIsSent) {
    const auto replacement = Get("https://other/x");
    Collect(Get()->SetRequestProxy(std::make_shared<SwapRequest>(replacement))->Send());
    // Identity is compared, so the replacement itself must reach the service, not a copy of it.
    // With the empty proxy below, the original address is sent instead.
    EXPECT_EQ(service_->sent.back(), replacement);
    const auto original = Get("https://h/original");
    Collect(original->SetRequestProxy(std::make_shared<SwapRequest>(replacement, true))->Send());
    EXPECT_EQ(service_->sent.back()->GetUrl(), "https://h/original");
}

// The order shows in both directions: a 500 rewritten to 200 is delivered, and a 200 rewritten to
// 404 fails. An empty proxy stream leaves the 200 as it was.
TEST_F(HttpWebRequestTest, ResponseProxyRunsBeforeTheStatusCheck) {
    service_ = Service(500, "down");
    const auto rescued =
        Collect(Get()->SetResponseProxy(std::make_shared<RewriteStatus>(200))->Send());
    ASSERT_EQ(rescued.values.size(), 1u);
    EXPECT_EQ(rescued.values[0].StatusCode(), 200);

    service_ = Service(200, "fine");
    EXPECT_TRUE(
        Collect(Get()->SetResponseProxy(std::make_shared<RewriteStatus>(404))->Send()).error);
    EXPECT_EQ(Collect(Get()->SetResponseProxy(std::make_shared<RewriteStatus>(0))->Send())
                  .values.at(0)
                  .StatusCode(),
              200);
}

// Valid JSON with another root gives Nothing, while text that is not JSON, or no body at all,
// throws. Callers must handle both outcomes.
TEST(HttpWebResponseTest, BodyAsJsonTakesOnlyItsOwnRootKind) {
    const auto response = [](std::string body) {
        return HttpWebResponse(200, ToMaybe(std::move(body)), Nothing, nullptr);
    };
    const auto object = response("{\"a\":1}").BodyAsJsonObject();
    ASSERT_TRUE(object.HasValue());
    EXPECT_EQ(object.Value().ToString(), "{\"a\":1}");
    EXPECT_TRUE(response("{}").BodyAsJsonObject().HasValue());
    EXPECT_FALSE(response("[1]").BodyAsJsonObject().HasValue());
    EXPECT_FALSE(response("\"text\"").BodyAsJsonObject().HasValue());
    EXPECT_FALSE(response("null").BodyAsJsonObject().HasValue());
    EXPECT_TRUE(response("[]").BodyAsJsonArray().HasValue());
    EXPECT_FALSE(response("{}").BodyAsJsonArray().HasValue());
    EXPECT_ANY_THROW(response("not json").BodyAsJsonObject());
    EXPECT_ANY_THROW(HttpWebResponse(200, Nothing, Nothing, nullptr).BodyAsJsonObject());
}

}  // namespace
}  // namespace Norvale::Web::Client

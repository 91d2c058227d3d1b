/*
 * Runs the HTTP error operators over streams that fail with a chosen status and compares what
 * comes out at the end. Failing builds such a stream and counts its subscriptions, and Failure
 * reduces a stream's outcome to a short text, so a test can tell a mapped error from one that
 * passed through.
 */
#include "platform_if/rx/Sources.h"
#include "toolkit/web/HttpReactiveExtensions.h"
#include "toolkit/web/HttpWebResponse.h"

#include <gtest/gtest.h>

namespace Norvale::Web::Client::ReactiveExtensions {
namespace {

using Error::HttpWebResponseError;
using Functional::Maybe::Nothing;

// The text tells which mapper ran, since Failure returns it for an error that is not an HTTP one.
struct MappedA : System::Exception {
    MappedA() : System::Exception("A") {}
};
struct MappedB : System::Exception {
    MappedB() : System::Exception("B") {}
};

class HttpReactiveExtensionsTest : public ::testing::Test {
  protected:
    // A stream that fails with an HTTP error of `status`, counting its subscriptions.
    Reactive::Observable<int> Failing(int status) {
        // Defer makes the count rise on subscription, not when the stream is built. The lambda
        // holds this, so the stream must not outlive the fixture.
        return Reactive::Defer([this, status] {
            ++subscriptions_;
            return Reactive::Throw<int>(HttpWebResponseError(status, Nothing, Nothing, nullptr));
        });
    }

    // The failure's text, or "HTTP <status>" for an HTTP error that passed through.
    static std::string Failure(const Reactive::Observable<int>& stream) {
        // Stays "none" when the stream does not fail. It is read straight after Subscribe and
        // captured by reference, so the stream has to finish synchronously.
        std::string failure = "none";
        stream.Subscribe([](int) {},
                         [&](std::exception_ptr error) {
                             try {
                                 std::rethrow_exception(error);
                             } catch (const HttpWebResponseError& http) {
                                 failure = "HTTP " + std::to_string(http.StatusCode());
                             } catch (const std::exception& other) {
                                 failure = other.what();
                             }
                         });
        return failure;
    }

    int subscriptions_ = 0;
};

TEST_F(HttpReactiveExtensionsTest, FirstMatchingOperatorDecidesAndTheRequestRunsOnce) {
    const auto chain = [](const Reactive::Observable<int>& source) {
        return source | ThrowOn(400, [](const HttpWebResponseError&) { return MappedA(); }) |
               ThrowOn(601, [](const HttpWebResponseError&) { return MappedB(); });
    };
    // 601 does not match the first operator's 400, so the error reaches the second one unchanged.
    EXPECT_EQ(Failure(chain(Failing(601))), "B");
    EXPECT_EQ(subscriptions_, 1);
    // The first operator turns the error into MappedA, which is no HTTP error, so the second one
    // lets it pass.
    EXPECT_EQ(Failure(chain(Failing(400))), "A");
    EXPECT_EQ(Failure(chain(Failing(500))), "HTTP 500");
    // Three streams were consumed, one subscription for each: no operator subscribed to its source
    // again.
    EXPECT_EQ(subscriptions_, 3);
}

TEST_F(HttpReactiveExtensionsTest, SelectorsMatchTheirStatuses) {
    struct Case {
        int selector;
        int status;
        bool matches;
    };
    // The rows probe the edges: 4000 takes 400 and 499 but not 500, and 5000 has no upper limit.
    // So 5000 selects status 5000, while 4000 does not select status 4000.
    const std::vector<Case> cases{
        {4000, 404, true}, {4000, 400, true},   {4000, 499, true},  {4000, 500, false},
        {5000, 503, true}, {5000, 600, true},   {5000, 499, false}, {403, 403, true},
        {403, 404, false}, {4000, 4000, false}, {5000, 5000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.selector) + " " + std::to_string(c.status));
        const auto mapped =
            Failing(c.status) |
            ThrowOn(c.selector, [](const HttpWebResponseError&) { return MappedA(); });
        // "A" appears when the mapper ran; an unmatched error would give "HTTP <status>" instead.
        EXPECT_EQ(Failure(mapped) == "A", c.matches);
    }
    EXPECT_EQ(
        Failure(Failing(503) | ThrowOn(HttpStatusCode::Any500,
                                       [](const HttpWebResponseError&) { return MappedB(); })),
        "B");
}

TEST_F(HttpReactiveExtensionsTest, CatchHttpErrorContinuesWithTheHandlersStream) {
    std::vector<int> values;
    (Failing(404) | CatchHttpError(404, [](const HttpWebResponseError& error) {
         // The handler's value becomes the result's value, so the subscriber receives 404 and no
         // failure.
         return Reactive::Return(error.StatusCode());
     })).Subscribe([&](int value) { values.push_back(value); });
    EXPECT_EQ(values, std::vector<int>{404});
    EXPECT_EQ(subscriptions_, 1);
}

TEST_F(HttpReactiveExtensionsTest, OtherFailuresValuesAndThrowingHandlersPassAsTheyAre) {
    // Not an HttpWebResponseError, so even the widest server-error selector must leave it alone.
    const auto network = Reactive::Throw<int>(Error::NetworkException("refused"));
    EXPECT_EQ(
        Failure(network | ThrowOn(5000, [](const HttpWebResponseError&) { return MappedA(); })),
        "Exception of type 'Norvale.Web.Client.Error.NetworkException' was thrown.");
    std::vector<int> values;
    (Reactive::Return(7) | ThrowOn(400, [](const HttpWebResponseError&) {
         return MappedA();
     })).Subscribe([&](int value) { values.push_back(value); });
    EXPECT_EQ(values, std::vector<int>{7});
    const auto throwing = Failing(500) | CatchHttpError(500, [](const HttpWebResponseError&) {
                              throw MappedB();
                              // Never reached; it gives the lambda a stream as its return type,
                              // where a lone throw would make it void.
                              return Reactive::Return(0);
                          });
    EXPECT_EQ(Failure(throwing), "B");
}

}  // namespace
}  // namespace Norvale::Web::Client::ReactiveExtensions

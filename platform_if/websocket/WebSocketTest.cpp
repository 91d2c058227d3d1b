/*
 * Checks address parsing and token cancellation without opening a connection. Two table-driven
 * tests feed text to WebSocketUri::Parse, one comparing the parts and one expecting
 * UriFormatException. The last test drives one cancellation source through registration, removal,
 * repeated cancelling and late registration.
 */
#include "platform_if/websocket/CancellationToken.h"
#include "platform_if/websocket/WebSocketUri.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

TEST(WebSocketUriTest, TakesAddressesApart) {
    struct Case {
        const char* text;
        bool secure;
        const char* host;
        int port;
        const char* target;
    };
    // The table covers the default port and target, an explicit port, a query with no path, which
    // gains a leading slash, and an IPv6 literal, which loses its brackets.
    for (const auto& c :
         {Case{"wss://kestrund.example", true, "kestrund.example", 443, "/"},
          Case{"wss://127.0.0.1:8443/race?x=1", true, "127.0.0.1", 8443, "/race?x=1"},
          Case{"ws://h:80?q", false, "h", 80, "/?q"},
          Case{"wss://[::1]:9/", true, "::1", 9, "/"}}) {
        SCOPED_TRACE(c.text);
        const auto uri = WebSocketUri::Parse(c.text);
        EXPECT_EQ(uri.Secure, c.secure);
        EXPECT_EQ(uri.Host, c.host);
        EXPECT_EQ(uri.Port, c.port);
        EXPECT_EQ(uri.Target, c.target);
    }
}

TEST(WebSocketUriTest, RefusesWhatIsNoWebSocketAddress) {
    for (const char* text :
         {"", "https://h/", "wss://", "wss://:1", "wss://h:", "wss://h:0", "wss://h:65536",
          "wss://h:8x", "wss://bad host/", "wss://h/a b", "wss://[::1", "wss://h/\r\nX: y"}) {
        EXPECT_THROW(WebSocketUri::Parse(text), UriFormatException) << text;
    }
}

TEST(CancellationTokenTest, CancelRunsEachCallbackOnceAndLateOnesAtOnce) {
    CancellationTokenSource source;
    const auto token = source.Token();
    int early = 0;
    int removed = 0;
    auto kept = token.Register([&] { ++early; });
    {
        // This registration is destroyed at the closing brace, before Cancel runs, so its callback
        // must stay silent.
        auto gone = token.Register([&] { ++removed; });
    }
    EXPECT_FALSE(token.IsCancellationRequested());
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(early, 1);
    EXPECT_EQ(removed, 0);
    int late = 0;
    // Registering on a token that is already cancelled runs the callback inside Register.
    auto after = token.Register([&] { ++late; });
    EXPECT_EQ(late, 1);
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
    EXPECT_FALSE(CancellationToken().IsCancellationRequested());
    EXPECT_FALSE(CancellationToken().CanBeCanceled());
}

}  // namespace
}  // namespace Engine

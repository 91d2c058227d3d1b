/*
 * Drives a WebSocketWrapper against the test host's room, from the handshake through framing and
 * sending to the ways a connection can end. The fixture makes wrappers whose callbacks add to its
 * own counter and lists; a test acts, pumps the host with RunUntil until those or the room's
 * record of connections show the result, then checks them. Where a test checks with no pumping in
 * between, the result has to come within the call itself. The lists gather across all wrappers of
 * one test, so a test that goes through several cases clears them between cases.
 */
#include "game/socket/WebSocketWrapper.h"
#include "platform_if/rx/ApplicationQuit.h"
#include "testing/RaceTestHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::Infrastructure {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Rethrowing is how the text inside an exception_ptr is reached. The pointer must not be null, and
// an exception not derived from std::exception passes out to the caller.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

class WebSocketWrapperTest : public testing::Test {
  protected:
    // Tests compare the whole list of messages, so a message the room sent by itself would break
    // them.
    WebSocketWrapperTest() { host.Room().SetSilent(true); }

    // A wrapper for the room, recording what its callbacks see.
    WebSocketWrapper::Ptr Make(const std::string& socketHost) {
        // The callbacks capture the fixture, so none may run after it is gone. The wrapper is only
        // set up here; the caller connects it.
        return WebSocketWrapper::Create("wss://" + socketHost + "/")
            ->OnConnect([this](WebSocketWrapper&) { ++connected; })
            ->OnConnectionError([this](std::exception_ptr error, WebSocketWrapper&) {
                connectionErrors.push_back(MessageOf(error));
            })
            ->OnMessage(
                [this](const std::string& text, WebSocketWrapper&) { messages.push_back(text); })
            ->OnDisconnect([this](WebSocketWrapper&, std::exception_ptr reason) {
                // A disconnect without a reason passes a null pointer, which MessageOf cannot
                // take; the marker also lets a test tell it from a failure.
                disconnects.push_back(reason ? MessageOf(reason) : "<none>");
            })
            ->OnNonCriticalError([this](WebSocketWrapper&, std::exception_ptr error) {
                nonCritical.push_back(MessageOf(error));
            });
    }

    // Waits for the count to be exactly 1, so a test that opens a second time must set `connected`
    // back to 0 first. It uses EXPECT because an ASSERT cannot stand in a function that returns a
    // value.
    WebSocketWrapper::Ptr Open() {
        auto socket = Make(host.SocketHost());
        socket->Connect({{"Cookie", "sid=abc"}, {"player-id", "42"}});
        EXPECT_TRUE(host.RunUntil([&] { return connected == 1; }));
        return socket;
    }

    // The frames the room received on the newest connection, as (size, fin).
    std::vector<std::pair<std::size_t, bool>> FramesReceived() {
        std::vector<std::pair<std::size_t, bool>> frames;
        // Needs at least one connection, since back() of an empty list is not valid. The local
        // keeps the list alive while the loop refers into it.
        const auto connections = host.Room().Connections();
        for (const auto& frame : connections.back()["frames"]) {
            frames.emplace_back(frame["text"].get<std::string>().size(), frame["fin"].get<bool>());
        }
        return frames;
    }

    Testing::RaceTestHost host;
    // A finished AsyncSubject also gives its result to later subscribers, so each test has its
    // own; otherwise the quit of one test would reach the wrappers of the next.
    System::ScopedInstall<Reactive::AsyncSubject<Reactive::Unit>> quit{
        Reactive::ApplicationQuitSlot(),
        std::make_shared<Reactive::AsyncSubject<Reactive::Unit>>()};
    int connected = 0;
    std::vector<std::string> connectionErrors;
    std::vector<std::string> messages;
    std::vector<std::string> disconnects;
    std::vector<std::string> nonCritical;
};

TEST_F(WebSocketWrapperTest, FramesAreJoinedUntilTheEndOfTheMessage) {
    auto socket = Open();
    const std::string text = std::string(2048, 'a') + "0123456789";
    // The sizes add up to the text: 1024 + 1024 + 10 = 2058. The short message that follows shows
    // that nothing of the first is left over in front of it.
    host.Room().Send(text, {1024, 1024, 10});
    ASSERT_TRUE(host.RunUntil([&] { return !messages.empty(); }));
    host.Room().Send("next");
    ASSERT_TRUE(host.RunUntil([&] { return messages.size() == 2; }));
    EXPECT_EQ(messages[0].size(), 2058u);
    EXPECT_EQ(messages[0], text);
    EXPECT_EQ(messages[1], "next");
    socket->Disconnect(nullptr);
}

TEST_F(WebSocketWrapperTest, SendsInFramesOf1024WithTheEndFlagOnlyOnTheLast) {
    auto socket = Open();
    int sent = 0;
    // The sizes sit around the frame limit: 1024 gives one frame, 1025 gives 1024 + 1, 2048 gives
    // two full frames with no empty one after them, 0 gives none and 3 gives one. That makes 6
    // frames but 5 callbacks, as the empty message still reports that it was sent.
    for (const std::size_t size : {1024u, 1025u, 2048u, 0u, 3u}) {
        socket->SendMessage(std::string(size, 'x'), [&] { ++sent; });
    }
    ASSERT_TRUE(host.RunUntil([&] { return sent == 5; }));
    // The sender's callbacks may all have run before the room has read the last frame, so its side
    // is awaited separately.
    ASSERT_TRUE(host.RunUntil([&] { return FramesReceived().size() == 6; }));
    EXPECT_THAT(FramesReceived(),
                ElementsAre(std::pair{1024u, true}, std::pair{1024u, false}, std::pair{1u, true},
                            std::pair{1024u, false}, std::pair{1024u, true}, std::pair{3u, true}));
    EXPECT_TRUE(nonCritical.empty());
    socket->Disconnect(nullptr);
}

TEST_F(WebSocketWrapperTest, HeadersGoInTheGivenOrder) {
    auto socket = Make(host.SocketHost());
    // Zeta comes before Alpha so that a container that sorts its keys would fail the test.
    socket->Connect(
        {{"Cookie", "sid=abc"}, {"player-id", "42"}, {"tag", "T"}, {"Zeta", "z"}, {"Alpha", "a"}});
    ASSERT_TRUE(host.RunUntil([&] { return connected == 1; }));
    std::vector<std::string> names;
    const auto connections = host.Room().Connections();
    for (const auto& header : connections.back()["headers"]) {
        const auto name = header[0].get<std::string>();
        // The handshake carries headers of its own as well, so only the five given here are
        // compared.
        if (name == "Cookie" || name == "player-id" || name == "tag" || name == "Zeta" ||
            name == "Alpha") {
            names.push_back(name);
        }
    }
    EXPECT_THAT(names, ElementsAre("Cookie", "player-id", "tag", "Zeta", "Alpha"));
    socket->Disconnect(nullptr);
}

TEST_F(WebSocketWrapperTest, ACloseFrameDisconnectsOnceWithSocketClosed) {
    auto socket = Open();
    host.Room().Close();
    ASSERT_TRUE(host.RunUntil([&] { return !disconnects.empty(); }));
    // The close frame has already ended the connection, so this call must not report a second
    // disconnect.
    socket->Disconnect(nullptr);
    // The condition never holds, so this runs for the full 50 milliseconds and gives a second
    // callback time to show itself.
    host.RunUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_THAT(disconnects, ElementsAre("Socket closed"));
    EXPECT_EQ(socket->State(), Engine::WebSocketState::None);
}

TEST_F(WebSocketWrapperTest, ADroppedConnectionDisconnectsWithTheReceiveFailure) {
    auto socket = Open();
    host.Room().Drop();
    ASSERT_TRUE(host.RunUntil([&] { return !disconnects.empty(); }));
    ASSERT_EQ(disconnects.size(), 1u);
    // The wording of the failure is left open; it only has to differ from the close frame's text
    // and from a missing reason.
    EXPECT_NE(disconnects[0], "Socket closed");
    EXPECT_NE(disconnects[0], "<none>");
}

TEST_F(WebSocketWrapperTest, DisconnectingTwiceCallsTheCallbackOnceAndCancelsTheListen) {
    auto socket = Open();
    socket->Disconnect(std::make_exception_ptr(System::Exception("bye")));
    socket->Disconnect(nullptr);
    host.RunUntil([&] { return host.Room().Connections().back()["open"] == false; });
    EXPECT_THAT(disconnects, ElementsAre("bye"));
    EXPECT_EQ(socket->State(), Engine::WebSocketState::None);
}

TEST_F(WebSocketWrapperTest, FailedConnectsReportTheErrorAndNeverTheDisconnect) {
    struct Case {
        std::string name;
        std::string host;
        std::string expected;
    };
    host.Room().Refuse(0);
    // The first host fails during the TLS handshake because its name is wrong, the second before
    // it, as no server accepts the connection.
    const std::vector<Case> cases{
        {"wrong host name", host.WrongNameHost(), "TLS handshake"},
        {"nothing listening", "127.0.0.1:1", "Unable to connect"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case's wait would be met at once by the first case's error.
        connectionErrors.clear();
        auto socket = Make(c.host);
        socket->Connect({});
        ASSERT_TRUE(host.RunUntil([&] { return !connectionErrors.empty(); }));
        EXPECT_THAT(connectionErrors[0], HasSubstr(c.expected));
        EXPECT_EQ(socket->State(), Engine::WebSocketState::None);
        // Disconnecting after a failed connect must stay silent too, which the empty `disconnects`
        // at the end confirms.
        socket->Disconnect(nullptr);
    }
    EXPECT_EQ(connected, 0);
    EXPECT_TRUE(disconnects.empty());
}

TEST_F(WebSocketWrapperTest, ARefusedHandshakeIsAConnectionError) {
    auto socket = Make(host.SocketHost());
    // Leaves out the Cookie header that Open sends. The room records a 403, and the wrapper
    // reports it through the connection error callback.
    socket->Connect({{"player-id", "42"}});
    ASSERT_TRUE(host.RunUntil([&] { return !connectionErrors.empty(); }));
    EXPECT_THAT(connectionErrors[0], HasSubstr("handshake was refused"));
    EXPECT_EQ(host.Room().Connections().back()["closedBy"], "refused 403");
}

TEST_F(WebSocketWrapperTest, AFailingHandlerIsNonCriticalAndListeningGoesOn) {
    auto socket = Open();
    socket->OnMessage([this](const std::string& text, WebSocketWrapper&) {
        // Recorded before the throw, so that the wait for two messages counts the bad one too.
        messages.push_back(text);
        if (text == "bad") throw System::FormatException("cannot read it");
    });
    host.Room().Send("bad");
    host.Room().Send("good");
    ASSERT_TRUE(host.RunUntil([&] { return messages.size() == 2; }));
    EXPECT_THAT(nonCritical, ElementsAre("cannot read it"));
    EXPECT_EQ(socket->State(), Engine::WebSocketState::Open);
    socket->Disconnect(nullptr);
}

TEST_F(WebSocketWrapperTest, ATextFrameThatIsNotUtf8ClosesTheConnection) {
    auto socket = Open();
    // The byte 0xff cannot occur in UTF-8. The literal is split because a hex escape takes every
    // hex digit after it, and "b" would be read as one.
    host.Room().SendBytes(
        "a\xff"
        "b");
    ASSERT_TRUE(host.RunUntil([&] { return !disconnects.empty(); }));
    EXPECT_TRUE(messages.empty());
}

TEST_F(WebSocketWrapperTest, SendingWithoutAnOpenConnectionGoesToTheEngineErrorLog) {
    auto socket = Make(host.SocketHost());
    bool sent = false;
    // The wrapper was never connected. The failure is logged within the call, and neither the sent
    // callback nor the non-critical one runs.
    socket->SendMessage("hello", [&] { sent = true; });
    EXPECT_THAT(host.UnhandledErrors(), ElementsAre(HasSubstr("Connection is not open.")));
    EXPECT_TRUE(nonCritical.empty());
    EXPECT_FALSE(sent);
}

TEST_F(WebSocketWrapperTest, ASendThatTheWrappersOwnDisconnectCancelsReportsNothing) {
    auto socket = Open();
    bool sent = false;
    {
        // Held until the state is None, so that the first send is still under way and the second
        // still waiting when the disconnect cancels them.
        const auto held = host.HoldNetwork();
        socket->SendMessage("first", [&] { sent = true; });
        socket->SendMessage("queued behind it");
        socket->Disconnect(nullptr);
        ASSERT_TRUE(host.RunUntil([&] { return socket->State() == Engine::WebSocketState::None; }));
    }
    // Gives late callbacks two frames to surface before the checks that nothing was reported.
    host.Loop().RunFrames(2, Reactive::Duration::zero());
    EXPECT_FALSE(sent);
    EXPECT_TRUE(nonCritical.empty());
    EXPECT_TRUE(host.UnhandledErrors().empty());
    EXPECT_THAT(disconnects, ElementsAre("<none>"));
}

// Every message read before the end is delivered, in order, and the end is reported at once:
// the clock never moves, so no silence watchdog could be what ends it.
TEST_F(WebSocketWrapperTest, ABurstThenAnEndDeliversEveryMessageInOrderThenDisconnects) {
    std::vector<std::string> burst;
    for (int i = 0; i < 40; ++i) {
        burst.push_back(R"({"type":"ROOM_STATUS","data":{"players":[]},"n":)" + std::to_string(i) +
                        "}");
    }
    burst.push_back(R"({"type":"NEW_QUESTION","n":40})");
    struct Case {
        const char* then;
        bool everyMessage;
    };
    for (const auto& [then, everyMessage] : {Case{"close", true}, Case{"reset", false}}) {
        SCOPED_TRACE(then);
        messages.clear();
        disconnects.clear();
        // Open waits for a count of exactly 1, which the second case would otherwise pass by going
        // from 1 to 2.
        connected = 0;
        auto socket = Open();
        host.Room().Burst(burst, then);
        ASSERT_TRUE(host.RunUntil([&] { return !disconnects.empty(); }));
        if (everyMessage) {
            EXPECT_EQ(messages, burst);
            EXPECT_THAT(disconnects, ElementsAre("Socket closed"));
        } else {
            // A reset may discard what the server had not yet sent: what did arrive is a prefix.
            ASSERT_LE(messages.size(), burst.size());
            // This form of std::equal does not check the end of `burst`; the size assertion above
            // keeps it from reading past it.
            EXPECT_TRUE(std::equal(messages.begin(), messages.end(), burst.begin()));
            EXPECT_EQ(disconnects.size(), 1u);
        }
        EXPECT_EQ(socket->State(), Engine::WebSocketState::None);
    }
}

TEST_F(WebSocketWrapperTest, AMessageOverTheLimitClosesWith1009AndDisconnectsAtOnce) {
    auto socket = Open();
    // One more than 2 to the power 20: 1,048,577. Status 1009 is the WebSocket code for a message
    // too big to process.
    host.Room().SendFilled((1u << 20) + 1);
    ASSERT_TRUE(host.RunUntil([&] { return !disconnects.empty(); }));
    EXPECT_THAT(disconnects, ElementsAre(HasSubstr("status 1009")));
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(host.RunUntil([&] { return !host.Room().Connections().back()["open"]; }));
    EXPECT_EQ(host.Room().Connections().back()["closedBy"], "client close 1009");
}

TEST_F(WebSocketWrapperTest, QuittingTheApplicationDisconnects) {
    auto socket = Open();
    // Nothing is pumped before the check, so the disconnect must happen during the notification.
    Reactive::NotifyApplicationQuit();
    EXPECT_THAT(disconnects, ElementsAre("Application quit"));
}

TEST_F(WebSocketWrapperTest, AFactoryThatGoesEndsWhatIsPendingSoNoWrapperHoldsItself) {
    // No frame runs between the disconnect and the factory's end, as when a whole client stops.
    auto factory = std::make_shared<Host::BeastWebSocketFactory>(
        Host::BeastWebSocketSettings{.caBundlePath = Testing::TestBackend::Shared().CaBundlePath()},
        host.Loop());
    // An optional, so that the test can uninstall the factory midway. It gets a copy of the
    // pointer, and the test's own is dropped after it.
    std::optional<Engine::ScopedWebSockets> installed(std::in_place, factory);
    const WebSocketWrapper::Headers headers{{"Cookie", "sid=abc"}, {"player-id", "42"}};
    // Weak pointers watch the three wrappers without keeping them alive: one with a send in
    // flight, one already disconnected and one still connecting.
    std::weak_ptr<WebSocketWrapper> sending;
    std::weak_ptr<WebSocketWrapper> closed;
    std::weak_ptr<WebSocketWrapper> connecting;
    {
        const auto first = Open();
        const auto second = Make(host.SocketHost());
        second->Connect(headers);
        ASSERT_TRUE(host.RunUntil([&] { return connected == 2; }));
        second->Disconnect(std::make_exception_ptr(System::Exception("bye")));
        first->SendMessage("in flight");
        const auto third = Make(host.SocketHost());
        third->Connect(headers);
        sending = first;
        closed = second;
        connecting = third;
    }
    // The block has released the test's own references, so a wrapper still alive after these two
    // resets would be held by its own pending work.
    installed.reset();
    factory.reset();
    EXPECT_TRUE(sending.expired());
    EXPECT_TRUE(closed.expired());
    EXPECT_TRUE(connecting.expired());
    // The disconnected wrapper keeps its reason "bye", and the one that was sending ends as
    // canceled. The third never connected, so its cancellation is a connection error instead.
    EXPECT_THAT(disconnects, ElementsAre("bye", "The operation was canceled."));
    EXPECT_THAT(connectionErrors, ElementsAre("The operation was canceled."));
    EXPECT_TRUE(host.UnhandledErrors().empty()) << testing::PrintToString(host.UnhandledErrors());
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::Infrastructure

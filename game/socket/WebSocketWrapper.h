#pragma once
// One client WebSocket connection over the platform's WebSocket client, with callbacks for
// connected, connection error, message (as bytes and as text), disconnected and non-critical
// error. Connecting, listening, sending and disconnecting run asynchronously and resume on the
// main thread. A wrapper serves one connection: its first disconnect cancels it for good.
//
//   auto socket = WebSocketWrapper::Create("wss://127.0.0.1:8443/")
//                     ->OnConnect([](WebSocketWrapper&) { ... })
//                     ->OnMessage([](const std::string& text, WebSocketWrapper&) { ... })
//                     ->OnDisconnect([](WebSocketWrapper&, std::exception_ptr reason) { ... });
//   socket->Connect({{"player-id", "42"}});
//   socket->SendMessage(R"({"type":"RIGHT_ANSWER","data":{"question_id":57}})");

#include "platform_if/rx/Disposable.h"
#include "platform_if/websocket/ClientWebSocket.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Features::Gameplay::Infrastructure {

class WebSocketWrapper : public std::enable_shared_from_this<WebSocketWrapper> {
  public:
    static constexpr std::size_t ReceiveChunkSize = 1024;
    static constexpr std::size_t SendChunkSize = 1024;

    using Ptr = std::shared_ptr<WebSocketWrapper>;
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // Throws Engine::UriFormatException for an address that is not a WebSocket address.
    static Ptr Create(const std::string& uri);

    WebSocketWrapper(const WebSocketWrapper&) = delete;
    WebSocketWrapper& operator=(const WebSocketWrapper&) = delete;
    ~WebSocketWrapper();

    // Each setter replaces the earlier callback.
    Ptr OnConnect(std::function<void(WebSocketWrapper&)> callback);
    // Without one, a failed connect is an unhandled error.
    Ptr OnConnectionError(std::function<void(std::exception_ptr, WebSocketWrapper&)> callback);
    Ptr OnMessage(std::function<void(const std::string&, WebSocketWrapper&)> callback);
    Ptr OnMessage(
        std::function<void(const std::vector<std::uint8_t>&, WebSocketWrapper&)> callback);
    // `reason` is null for a disconnect without one.
    Ptr OnDisconnect(std::function<void(WebSocketWrapper&, std::exception_ptr)> callback);
    Ptr OnNonCriticalError(std::function<void(WebSocketWrapper&, std::exception_ptr)> callback);
    // Every callback unset: what the connection still does reaches nobody.
    void DetachCallbacks();

    // Sets the headers (in order) and a 20 s keep-alive on a new platform socket, then starts
    // connecting; on success calls the connected callback and starts listening.
    Ptr Connect(const Headers& customHeaders);
    // Cancels what is pending, drops the socket and calls the disconnected callback once; does
    // nothing without a socket.
    Ptr Disconnect(std::exception_ptr reason);

    // Sends the bytes in frames of at most SendChunkSize, the last one ending the message, after
    // the messages sent before it; `onSent` runs once the last frame is written. A send that fails
    // (the connection is not open: "Connection is not open.", a frame fails) is an unhandled error
    // of the frame loop; one that this wrapper's disconnect cancelled is no failure and reports
    // nothing.
    void SendMessage(const std::string& message, std::function<void()> onSent = {});
    void SendMessage(const std::vector<std::uint8_t>& data, std::function<void()> onSent = {});

    // The socket's state; None without a socket.
    Engine::WebSocketState State() const;

  private:
    struct Outgoing {
        std::vector<char> bytes;
        std::function<void()> onSent;
    };

    explicit WebSocketWrapper(std::string uri);

    void OnConnected(std::exception_ptr error);
    void ReceiveNext();
    void OnFrame(std::exception_ptr error, const Engine::WebSocketReceiveResult& result);
    void Deliver();
    void Enqueue(Outgoing message);
    void SendNextFrame();
    void OnFrameSent(std::exception_ptr error);
    void FailSend(std::exception_ptr error);
    void ReportNonCritical(std::exception_ptr error);

    const std::string uri_;
    Engine::CancellationTokenSource cancellationTokenSource_;
    const Engine::CancellationToken cancellationToken_;
    std::shared_ptr<Engine::IClientWebSocket> ws_;
    Reactive::DisposablePtr quit_;

    std::function<void(WebSocketWrapper&)> onConnected_;
    std::function<void(std::exception_ptr, WebSocketWrapper&)> onConnectionError_;
    std::function<void(const std::vector<std::uint8_t>&, WebSocketWrapper&)> onMessageBinary_;
    std::function<void(const std::string&, WebSocketWrapper&)> onMessageString_;
    std::function<void(WebSocketWrapper&, std::exception_ptr)> onDisconnected_;
    std::function<void(WebSocketWrapper&, std::exception_ptr)> onNonCriticalError_;

    // Listening: one buffer for the whole connection, the message being assembled, and the
    // wrapper kept alive while a receive is pending.
    std::array<char, ReceiveChunkSize> buffer_{};
    std::string message_;
    std::shared_ptr<WebSocketWrapper> listening_;

    std::deque<Outgoing> outgoing_;
    std::size_t nextFrame_ = 0;
    std::shared_ptr<WebSocketWrapper> sending_;
};

}  // namespace Norvale::Features::Gameplay::Infrastructure

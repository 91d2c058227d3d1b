#pragma once
// The platform's client WebSocket: one connection, frames received into the caller's buffer and
// sent one at a time. Every call is made on the main thread and every completion runs there, in
// the frame after the network had its say; a completion always runs, with an error when the
// operation failed, was cancelled or the socket was disposed.
//
//   auto socket = Engine::WebSockets::Create();
//   socket->SetRequestHeader("player-id", "42");
//   socket->SetKeepAliveInterval(std::chrono::seconds(20));
//   socket->ConnectAsync("wss://127.0.0.1:8443/", token, [](std::exception_ptr error) { ... });
//   socket->ReceiveAsync(buffer, token, [](std::exception_ptr error, WebSocketReceiveResult r) {});
//
// - The WebSocket facility is `Engine::IClientWebSocket`
//   (`platform_if/websocket/ClientWebSocket.h`): `SetRequestHeader` (kept in order) and
//   `SetKeepAliveInterval` before `ConnectAsync(uri, token, done)`; one `ReceiveAsync(buffer,
//   token, done)` at a time (a frame, or what of it fits, with its count, type and end-of-message
//   flag; a Close frame is type Close, count 0) and one `SendAsync(bytes, type, endOfMessage,
//   token, done)` at a time; `State()` (the seven states), `Dispose()`. Every call is on the main
//   thread and every completion runs there and always runs (with
//   `Engine::OperationCanceledException` after a cancel or a dispose). Cancelling a token handed to
//   an operation aborts the connection. Sockets come from `Engine::WebSockets::Create()`; tests
//   install a factory with `Engine::ScopedWebSockets`.

#include "platform_if/websocket/CancellationToken.h"

#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace Engine {

enum class WebSocketState {
    None = 0,
    Connecting = 1,
    Open = 2,
    CloseSent = 3,
    CloseReceived = 4,
    Closed = 5,
    Aborted = 6,
};

enum class WebSocketMessageType { Text = 0, Binary = 1, Close = 2 };

struct WebSocketReceiveResult {
    // Bytes written into the caller's buffer.
    std::size_t Count = 0;
    WebSocketMessageType MessageType = WebSocketMessageType::Text;
    // The bytes end a message (always true for Close).
    bool EndOfMessage = false;
};

// A failure of the connection itself (refused, TLS refused, handshake rejected, reset).
class WebSocketException : public System::Exception {
  public:
    using Exception::Exception;
};

class IClientWebSocket {
  public:
    using Completion = std::function<void(std::exception_ptr)>;
    using ReceiveCompletion = std::function<void(std::exception_ptr, WebSocketReceiveResult)>;

    virtual ~IClientWebSocket() = default;

    // Before ConnectAsync: headers of the opening handshake, sent in the order they were set.
    virtual void SetRequestHeader(std::string name, std::string value) = 0;
    // Before ConnectAsync: how long the connection may be idle before the client pings.
    virtual void SetKeepAliveInterval(std::chrono::milliseconds interval) = 0;

    // Opens "ws://" or "wss://" `uri` (TLS always verified). Once only.
    virtual void ConnectAsync(std::string uri, CancellationToken token, Completion done) = 0;
    // One frame (or the part of it that fits) into `buffer`, which must stay valid until `done`
    // runs; one receive at a time. A Close frame gives Count 0 and MessageType Close.
    virtual void ReceiveAsync(std::span<char> buffer, CancellationToken token,
                              ReceiveCompletion done) = 0;
    // One frame of `bytes` (copied before the call returns), ending the message when
    // `endOfMessage`; one send at a time.
    virtual void SendAsync(std::span<const char> bytes, WebSocketMessageType type,
                           bool endOfMessage, CancellationToken token, Completion done) = 0;

    virtual WebSocketState State() const = 0;
    // Aborts the connection; pending operations end with OperationCanceledException.
    virtual void Dispose() = 0;
};

class IClientWebSocketFactory {
  public:
    virtual ~IClientWebSocketFactory() = default;
    virtual std::shared_ptr<IClientWebSocket> Create() = 0;
};

// The process's WebSocket facility: the host installs a factory at start-up; tests install their
// own for their scope with `Engine::ScopedWebSockets`.
class WebSockets {
  public:
    WebSockets() = delete;

    // A new unconnected socket. Throws System::InvalidOperationException when none is installed.
    static std::shared_ptr<IClientWebSocket> Create();

    // Replaces the process's factory (null removes it); gives the previous one.
    static std::shared_ptr<IClientWebSocketFactory> Install(
        std::shared_ptr<IClientWebSocketFactory> factory);
    static std::shared_ptr<IClientWebSocketFactory> Current();
};

class ScopedWebSockets {
  public:
    explicit ScopedWebSockets(std::shared_ptr<IClientWebSocketFactory> factory)
        : previous_(WebSockets::Install(std::move(factory))) {}
    ~ScopedWebSockets() { WebSockets::Install(std::move(previous_)); }
    ScopedWebSockets(const ScopedWebSockets&) = delete;
    ScopedWebSockets& operator=(const ScopedWebSockets&) = delete;

  private:
    std::shared_ptr<IClientWebSocketFactory> previous_;
};

}  // namespace Engine

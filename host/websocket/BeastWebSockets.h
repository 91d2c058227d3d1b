#pragma once
// The platform WebSocket client over Boost.Beast and TLS (Asio ssl::stream). Its I/O runs on the
// main thread, on the frame loop's reactor: sockets are read as soon as they are ready, in a
// frame or between frames, with no thread hand-off. Completions run in the update phase, in the
// order they came. Peer verification, the host-name check and SNI are always on, against the
// configured CA bundle. Frames are read ahead into a fixed ring of 16 KB slots, so a steady stream
// of frames allocates nothing beyond what the caller builds of them.
//
//   Engine::ScopedWebSockets sockets(std::make_shared<Norvale::Host::BeastWebSocketFactory>(
//       Norvale::Host::BeastWebSocketSettings{.caBundlePath = "ca.pem"}));
//   auto socket = Engine::WebSockets::Create();
//
// Make the factory on the main thread while the frame loop is installed, and let it go before
// the loop does: its destructor closes the sockets still open.
//
// - The host's client is `Norvale::Host::BeastWebSocketFactory` (Beast over `ssl::stream`; only
//   `wss://`; peer verification, host-name check and SNI always on against `caBundlePath`; 1 MiB
//   message limit; auto-fragment off; pings on the keep-alive interval). It reads on the frame
//   loop's reactor, on the main thread, ahead into a fixed ring of 16 KB slots, and runs
//   completions in the update phase (a completion that finds its next frame already read runs in
//   the same frame). Make it on the main thread with the frame loop installed; it must go before
//   the loop.

#include "platform_if/rx/Disposable.h"
#include "platform_if/websocket/ClientWebSocket.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace Norvale::Host {

class FrameLoop;

struct BeastWebSocketSettings {
    // PEM file of the certificate authorities to trust; empty means the system's own.
    std::string caBundlePath;
    // A message longer than this fails the receive and closes the connection with status 1009.
    std::size_t maxMessageBytes = 1 << 20;
    // For the TCP connect, the TLS handshake and the WebSocket upgrade together.
    std::chrono::milliseconds handshakeTimeout = std::chrono::seconds(30);
};

class BeastWebSocketFactory final : public Engine::IClientWebSocketFactory {
  public:
    // On the installed frame loop, which must be the host's (InvalidOperationException).
    explicit BeastWebSocketFactory(BeastWebSocketSettings settings = {});
    BeastWebSocketFactory(BeastWebSocketSettings settings, FrameLoop& loop);
    ~BeastWebSocketFactory() override;
    BeastWebSocketFactory(const BeastWebSocketFactory&) = delete;
    BeastWebSocketFactory& operator=(const BeastWebSocketFactory&) = delete;

    std::shared_ptr<Engine::IClientWebSocket> Create() override;

    // Runs the reactor until some socket has a completion for the update phase (true) or
    // `timeout` passes; for loops that have nothing else to do between frames (tests,
    // benchmarks). No completion runs here.
    bool WaitForActivity(std::chrono::milliseconds timeout) const;

    // For tests that need an operation still in flight: no socket starts a step of its I/O (a
    // connect, a send, a close, the next read) after this call until the returned handle goes.
    // Release it before the factory goes.
    [[nodiscard]] std::shared_ptr<void> HoldNetwork();

    struct Network;

  private:
    static FrameLoop& CurrentHostLoop();

    std::shared_ptr<Network> network_;
    Reactive::DisposablePtr pump_;
};

}  // namespace Norvale::Host

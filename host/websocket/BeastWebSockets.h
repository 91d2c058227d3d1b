#pragma once
// The platform WebSocket client over Boost.Beast and TLS (Asio ssl::stream). All network I/O runs
// on one network thread; completions are handed to the main thread and run there, in the update
// phase of the next frame. Peer verification, the host-name check and SNI are always on, against
// the configured CA bundle. Frames are read ahead into a fixed ring of 1 KB slots, so a steady
// stream of frames allocates nothing beyond what the caller builds of them.
//
//   Engine::ScopedWebSockets sockets(std::make_shared<Norvale::Host::BeastWebSocketFactory>(
//       Norvale::Host::BeastWebSocketSettings{.caBundlePath = "ca.pem"}));
//   auto socket = Engine::WebSockets::Create();
//
// Make the factory on the main thread while the frame loop is installed, and let it go before
// the loop does: its destructor stops the network thread.
//
// - The host's client is `Norvale::Host::BeastWebSocketFactory` (Beast over `ssl::stream`; only
//   `wss://`; peer verification, host-name check and SNI always on against `caBundlePath`; 1 MiB
//   message limit; auto-fragment off; pings on the keep-alive interval). Its network thread reads
//   ahead into a fixed ring of 1 KB slots and hands completions to the main thread in the update
//   phase of the next frame (a completion that finds its next frame already read runs in the same
//   frame). Make it on the main thread with the frame loop installed; it must go before the loop.

#include "platform_if/time/IFrameLoop.h"
#include "platform_if/websocket/ClientWebSocket.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace Norvale::Host {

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
    explicit BeastWebSocketFactory(BeastWebSocketSettings settings = {});
    BeastWebSocketFactory(BeastWebSocketSettings settings, Platform::IFrameLoop& loop);
    ~BeastWebSocketFactory() override;
    BeastWebSocketFactory(const BeastWebSocketFactory&) = delete;
    BeastWebSocketFactory& operator=(const BeastWebSocketFactory&) = delete;

    std::shared_ptr<Engine::IClientWebSocket> Create() override;

    // Blocks until some socket has a completion for the main thread (true) or `timeout` passes;
    // for loops that have nothing else to do between frames (tests, benchmarks).
    bool WaitForActivity(std::chrono::milliseconds timeout) const;

    // For tests that need an operation still in flight: the network thread does nothing posted
    // after this call (a send, a close) until the returned handle goes. Release it before the
    // factory goes.
    [[nodiscard]] std::shared_ptr<void> HoldNetwork();

    struct Network;

  private:
    std::shared_ptr<Network> network_;
    Reactive::DisposablePtr pump_;
};

}  // namespace Norvale::Host

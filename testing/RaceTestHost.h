#pragma once
// Everything a test of the race connection needs, for the test's scope: a frame loop on a
// virtual clock, the host's WebSocket client trusting the test CA, a host configuration whose
// race socket host is the local back-end's race room, and the room's control channel. Network
// waits step frames without moving the virtual clock, bounded by wall time; the clock moves only
// when the test says so.
//
//   Norvale::Testing::RaceTestHost host;
//   socket->Connect({});
//   ASSERT_TRUE(host.RunUntil([&] { return connected; }));
//   host.Room().Send(R"({"type":"COUNTDOWN"})", {1024, 10});
//   host.AdvanceTime(std::chrono::seconds(26));
//
// - Tests of the race connection: `Norvale::Testing::RaceTestHost host;` (`testing/RaceTestHost.h`)
//   gives a virtual-clock loop, the client trusting the test CA, the host setting `socketHost`
//   pointing at the back-end's race room and `host.Room()`, the room's control channel (`Send(text,
//   {1024, 10})`, `SendBytes`, `SendError(code)`, `Close()`, `Drop()`, `SetSilent(true)`,
//   `Refuse(403)`, `Connections()` with each connection's handshake headers in order and every
//   frame received). `host.RunUntil(done)` steps frames without moving the clock;
//   `host.AdvanceTime(d, step)` moves it. A phone for the "Norv-Agent" header:
//   `Norvale::Testing::DeviceScope device("es_AR.UTF-8");` (`testing/DeviceScope.h`).

#include "host/loop/ScopedFrameLoop.h"
#include "host/websocket/BeastWebSockets.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/http/IHttpClient.h"
#include "platform_if/websocket/ClientWebSocket.h"
#include "testing/TestBackend.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Testing {

// The race room's control channel (apps/test-backend/routes/RaceRoomRoutes.cpp); every call
// waits for the room's answer and throws std::runtime_error when it fails.
class RaceRoomControl {
  public:
    explicit RaceRoomControl(TestBackend& backend);
    ~RaceRoomControl();

    void Reset();
    void SetSilent(bool silent);
    // Refuse every handshake with `status` (0: accept).
    void Refuse(int status);
    // To the newest connection: `text` in frames of these sizes (the rest in a last frame).
    void Send(const std::string& text, const std::vector<std::size_t>& frames = {});
    // Bytes that need not be UTF-8, in one text frame.
    void SendBytes(const std::string& bytes);
    // An ERROR message; a null `code` sends one without data.
    void SendError(const nlohmann::json& code);
    // A text of `size` times "x", in one frame.
    void SendFilled(std::size_t size);
    // A ROOM_STATUS of `players` players {"id": 1...n}, in one frame.
    void SendRoomOf(std::size_t players);
    // The texts queued at once, each in one frame, then a Close frame ("close") or a TCP reset
    // ("reset") once they are written.
    void Burst(const std::vector<std::string>& texts, const std::string& then);
    void Close();
    void Drop();
    // New connections race simulated opponents (`settings` as the room's "race" route takes them:
    // "opponents", "rightChance", "rounds", "seed", "paced", ...).
    void Race(const nlohmann::json& settings);
    // The newest connection's next race message, sent; throws when there is none.
    std::string Step();
    // Every connection: {"id", "headers": [[name, value]...], "frames": [{"text", "fin"}...],
    // "open", "closedBy"}.
    nlohmann::json Connections();

  private:
    nlohmann::json Call(const std::string& method, const std::string& path,
                        const nlohmann::json& body);

    TestBackend& backend_;
    std::shared_ptr<Engine::IHttpClient> client_;
};

class RaceTestHost {
  public:
    RaceTestHost();
    ~RaceTestHost();
    RaceTestHost(const RaceTestHost&) = delete;
    RaceTestHost& operator=(const RaceTestHost&) = delete;

    Host::FrameLoop& Loop() const { return loop_.Loop(); }
    RaceRoomControl& Room() { return room_; }
    // "127.0.0.1:<port>" of the race room.
    std::string SocketHost() const;
    // A race room's listener whose certificate names another host.
    std::string WrongNameHost() const;
    std::vector<std::string> UnhandledErrors() const { return loop_.UnhandledErrors(); }
    // The WebSocket client starts no step of its I/O after this call until the handle goes: a
    // send started meanwhile stays in flight (BeastWebSocketFactory::HoldNetwork).
    [[nodiscard]] std::shared_ptr<void> HoldNetwork() { return sockets_->HoldNetwork(); }
    // Blocks, without running a frame, until a socket has a completion for the main thread.
    bool WaitForActivity(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
        return sockets_->WaitForActivity(timeout);
    }

    // Steps frames without moving the clock until `done` holds (true) or `timeout` passes.
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Moves the virtual clock by `duration` in frames of `step`.
    void AdvanceTime(std::chrono::milliseconds duration,
                     std::chrono::milliseconds step = std::chrono::milliseconds(500));

  private:
    TestBackend& backend_;
    Host::ScopedFrameLoop loop_;
    Engine::ScopedHostConfiguration configuration_;
    std::shared_ptr<Host::BeastWebSocketFactory> sockets_;
    Engine::ScopedWebSockets installed_;
    RaceRoomControl room_;
};

}  // namespace Norvale::Testing

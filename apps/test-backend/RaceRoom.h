#pragma once
// The test back-end's race room: a WSS listener that speaks the race messages and that tests
// script through the control routes of routes/RaceRoomRoutes.cpp. It checks the "Cookie" and
// "player-id" headers of the opening handshake and records the handshake headers and every frame
// each connection sent. By default it greets each player with a ROOM_STATUS (unless told to stay
// silent) and answers every ANSWER_QUESTION with a GAME_STATUS. With a race set, each player
// races simulated opponents instead (SimulatedRace.h), paced in real time or one step per control
// command. Everything runs on the server's one thread, so the room needs no lock.
//
// - The room (`apps/test-backend/RaceRoom.h`, routes `/race/control/*`) listens on its own port
//   ("wss=" on the back-end's ports line, `TestBackend::WssPort()`), refuses a handshake without
//   "Cookie" or a numeric "player-id" (403), greets with ROOM_STATUS unless silent and answers each
//   ANSWER_QUESTION with a GAME_STATUS (answer 1 is right; three rounds).

#include "apps/test-backend/SimulatedRace.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::TestBackend {

class RaceSession;

struct ReceivedFrame {
    std::string text;
    bool text_frame = true;
    // The frame ended its message.
    bool fin = true;
};

struct RaceConnection {
    long id = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<ReceivedFrame> frames;
    bool open = true;
    // Why the server refused or ended the connection, when it did.
    std::string closedBy;
    std::weak_ptr<RaceSession> session;
};

class RaceRoom {
  public:
    static RaceRoom& Instance();

    // What a new connection is greeted with: ROOM_STATUS, or nothing.
    bool silent = false;
    // Refuse every handshake with this status (0: accept those with a cookie and a player id).
    int refuseWith = 0;
    // Each new connection races simulated opponents.
    std::optional<RaceSettings> race;
    // The race's steps follow each other in real time; otherwise each waits for a step command.
    bool pacedRace = false;

    RaceConnection& Open(std::vector<std::pair<std::string, std::string>> headers,
                         std::weak_ptr<RaceSession> session);
    RaceConnection* Find(long id);
    // The newest connection, or null.
    RaceConnection* Latest();
    const std::map<long, RaceConnection>& Connections() const { return connections_; }
    void Reset();

    // Message texts of the room.
    static std::string RoomStatus(std::int64_t playerId);
    static std::string GameStatus(std::int64_t playerId, std::int64_t selectedAnswer, int round);

  private:
    long nextId_ = 1;
    std::map<long, RaceConnection> connections_;
};

// What a control route asks of one open connection.
class RaceSession {
  public:
    virtual ~RaceSession() = default;
    // `text` in frames of the given sizes (the rest in a last frame); one frame when empty.
    virtual void SendText(std::string text, std::vector<std::size_t> frameSizes) = 0;
    virtual void SendClose() = 0;
    // Closes the TCP connection without a Close frame.
    virtual void Drop() = 0;
    // After everything queued before it has been written: the TCP connection reset (RST).
    virtual void ResetAfterQueued() = 0;
    // Sends the simulated race's next message and gives it; nullopt without a race or after it.
    virtual std::optional<std::string> Step() = 0;
};

// Serves one accepted connection as a race room session (an HttpsListener's starter).
void StartRaceSession(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls);

}  // namespace Norvale::TestBackend

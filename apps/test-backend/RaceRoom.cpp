/*
 * Serves race connections over TLS WebSockets and keeps a record of each one that the control side
 * can read and act on. A session goes through the TLS handshake, the HTTP upgrade request, then
 * acceptance or refusal, and after that a read loop and a write queue run side by side. Pending
 * asynchronous operations own the session through a shared pointer, while the room holds it weakly
 * and is looked up again by id each time. Replies come from a simulated race if one was set when
 * the connection was accepted, otherwise from fixed status texts.
 */
#include "apps/test-backend/RaceRoom.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>

namespace Norvale::TestBackend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr int CorrectAnswer = 1;
constexpr int Rounds = 3;

nlohmann::json PlayerJson(std::int64_t id, const std::string& name, std::int64_t score,
                          const std::string& facebookId) {
    return {{"id", id}, {"facebook_id", facebookId}, {"name", name}, {"score", score}};
}

// Gives -1 for anything but 1 to 18 decimal digits, which callers read as no valid id. The length
// limit keeps std::stoll from overflowing: the largest 64-bit value has 19 digits, so 18 nines
// still fit. "0" is accepted, and "-5" or "+5" is not.
std::int64_t ParsePlayerId(const std::string& text) {
    if (text.empty() || text.size() > 18 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return -1;
    }
    return std::stoll(text);
}

class Session final : public RaceSession, public std::enable_shared_from_this<Session> {
  public:
    Session(tcp::socket socket, asio::ssl::context& tls)
        : ws_(std::move(socket), tls), paceTimer_(ws_.get_executor()) {}

    // Needs a session already owned by a shared_ptr, since the handler captures
    // shared_from_this(). The 30 seconds also cover reading the upgrade request, until Upgrade()
    // lifts the limit. If the handshake fails, the last owner goes with the handler and the room
    // never hears of the connection.
    void Run() {
        beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(30));
        ws_.next_layer().async_handshake(asio::ssl::stream_base::server,
                                         [self = shared_from_this()](beast::error_code error) {
                                             if (!error) self->ReadUpgrade();
                                         });
    }

    // Ten characters with sizes {3, 4} go out as 3, 4 and 3, and only the last frame ends the
    // message. With {4, 6} the second frame already ends it, so no rest follows; sizes left over
    // once the text is used up are ignored. An empty text still sends one empty final frame.
    void SendText(std::string text, std::vector<std::size_t> frameSizes) override {
        std::size_t offset = 0;
        for (const std::size_t size : frameSizes) {
            if (offset >= text.size()) break;
            const std::size_t count = std::min(size, text.size() - offset);
            Queue({text.substr(offset, count), offset + count == text.size()});
            offset += count;
        }
        if (offset < text.size() || text.empty()) Queue({text.substr(offset), true});
    }

    void SendClose() override { Queue({"", true, Ending::Close}); }

    void ResetAfterQueued() override { Queue({"", true, Ending::Reset}); }

    // Sends at once, without regard to the step's delay, which only Pace() uses.
    std::optional<std::string> Step() override {
        if (!race_) return std::nullopt;
        auto step = race_->Next();
        if (!step) return std::nullopt;
        SendText(step->text, {});
        return step->text;
    }

    void Drop() override {
        // Marked before the socket goes down, so that the read this aborts cannot record "read
        // failed" as the reason.
        MarkClosed("drop");
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws_).close();
    }

  private:
    enum class Ending { None, Close, Reset };

    // One entry of the write queue. A close or reset is queued like a frame, so it takes effect
    // only after the frames ahead of it are written.
    struct Outgoing {
        std::string bytes;
        bool fin = true;
        Ending ending = Ending::None;
    };

    void ReadUpgrade() {
        http::async_read(ws_.next_layer(), buffer_, request_,
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                             if (!error) self->Upgrade();
                         });
    }

    // Registers the connection before judging it, so a refused handshake also leaves its headers
    // in the room. The reference from Open() stays good because map entries don't move.
    void Upgrade() {
        std::vector<std::pair<std::string, std::string>> headers;
        for (const auto& field : request_) {
            headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        }
        auto& room = RaceRoom::Instance();
        auto& connection = room.Open(headers, weak_from_this());
        id_ = connection.id;
        const auto cookie = request_.find("Cookie");
        const auto player = request_.find("player-id");
        playerId_ = player == request_.end() ? -1 : ParsePlayerId(std::string(player->value()));
        // A status set on the room wins over the 403 for a missing cookie or bad player id, and a
        // request that is no WebSocket upgrade gets 400 whatever was chosen before.
        int refuse = room.refuseWith;
        if (refuse == 0 && (cookie == request_.end() || cookie->value().empty() || playerId_ < 0)) {
            refuse = 403;
        }
        if (!websocket::is_upgrade(request_)) refuse = 400;
        if (refuse != 0) {
            connection.open = false;
            connection.closedBy = "refused " + std::to_string(refuse);
            refusal_.version(11);
            refusal_.result(static_cast<unsigned>(refuse));
            refusal_.keep_alive(false);
            refusal_.prepare_payload();
            http::async_write(ws_.next_layer(), refusal_,
                              [self = shared_from_this()](beast::error_code, std::size_t) {
                                  beast::get_lowest_layer(self->ws_).close();
                              });
            return;
        }
        // The WebSocket stream has its own timeouts, set on the next line, and the TCP stream's
        // timer must be off so that the two do not interfere.
        beast::get_lowest_layer(ws_).expires_never();
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        // Keeps the library from splitting a write into several frames, so the sizes given to
        // SendText() are the ones on the wire.
        ws_.auto_fragment(false);
        ws_.async_accept(request_, [self = shared_from_this()](beast::error_code error) {
            if (error) return self->MarkClosed("accept failed");
            auto& room = RaceRoom::Instance();
            // Settings are taken at this moment: a race set on the room later does not reach this
            // connection. Without pacing, nothing is sent here and the race advances through
            // Step().
            if (room.race) {
                self->race_.emplace(*room.race, self->playerId_);
                if (room.pacedRace) self->Pace();
            } else if (!room.silent) {
                self->SendText(RaceRoom::RoomStatus(self->playerId_), {});
            }
            self->Read();
        });
    }

    // Starts one read into frame_. The next one starts only from OnRead(), after the bytes have
    // been copied out, because both use the same buffer.
    void Read() {
        ws_.async_read_some(asio::buffer(frame_), [self = shared_from_this()](
                                                      beast::error_code error, std::size_t count) {
            self->OnRead(error, count);
        });
    }

    // Records what this read gave and gathers it in message_ until the message is complete, then
    // hands the whole text to Answer(). An error ends the loop by not reading again, which also
    // gives up the read's hold on the session.
    void OnRead(beast::error_code error, std::size_t count) {
        if (error) {
            // The client's Close frame counts even when the connection went before the reply.
            const auto code = ws_.reason().code;
            MarkClosed(error == websocket::error::closed || code != websocket::close_code::none
                           ? "client close " + std::to_string(code)
                           : "read failed");
            return;
        }
        const bool fin = ws_.is_message_done();
        message_.append(frame_.data(), count);
        // Null once the room has been reset while this session was still winding down.
        if (auto* connection = RaceRoom::Instance().Find(id_)) {
            connection->frames.push_back({std::string(frame_.data(), count), ws_.got_text(), fin});
        }
        if (fin) {
            Answer(message_);
            message_.clear();
        }
        Read();
    }

    // The next step of a paced race, then a wait for the one after it.
    void Pace() {
        const auto step = race_->Next();
        if (!step) return;
        SendText(step->text, {});
        paceTimer_.expires_after(step->delay);
        paceTimer_.async_wait([self = shared_from_this()](beast::error_code error) {
            // Cancelling the timer does not recall a handler already queued with success, hence
            // the check of closed_ as well.
            if (!error && !self->closed_) self->Pace();
        });
    }

    // In a simulated race, answers and boosters count for its open question. Otherwise an answer
    // gets the status of its round, and anything else is only recorded.
    void Answer(const std::string& text) {
        // Parsing without exceptions turns malformed text into a discarded value, which is no
        // object and so is dropped here.
        const auto message = nlohmann::json::parse(text, nullptr, false);
        if (!message.is_object()) return;
        const auto type = message.value("type", "");
        // A missing "data", or one that is no object, reads as an empty object, which makes both
        // numbers below 0.
        const auto& data = message.contains("data") && message["data"].is_object()
                               ? message["data"]
                               : nlohmann::json::object();
        const auto questionId = data.value("question_id", std::int64_t{0});
        const auto selected = data.value("selected_answer", std::int64_t{0});
        if (race_) {
            if (type == "ANSWER_QUESTION") race_->Answer(questionId, selected);
            if (type == "RIGHT_ANSWER") race_->UseBooster(questionId);
            return;
        }
        if (type != "ANSWER_QUESTION" || RaceRoom::Instance().silent) return;
        // round_ is raised first, so the first answer is round 1 and the third reaches Rounds.
        SendText(RaceRoom::GameStatus(playerId_, selected, ++round_), {});
    }

    // A size of 1 after the push means nothing was being written, so the chain has to be started.
    // Otherwise the handler of the write under way will get to this entry, which keeps writes from
    // overlapping.
    void Queue(Outgoing outgoing) {
        outgoing_.push_back(std::move(outgoing));
        if (outgoing_.size() == 1) WriteNext();
    }

    // The front entry stays in the queue until its write is done, because the write refers to its
    // bytes; pushing to a deque's end does not move it. After a failed write it is never removed,
    // so later entries start no further write.
    void WriteNext() {
        if (outgoing_.empty()) return;
        auto& next = outgoing_.front();
        const auto done = [self = shared_from_this()](beast::error_code error, std::size_t = 0) {
            if (error) return self->MarkClosed("write failed");
            self->outgoing_.pop_front();
            self->WriteNext();
        };
        if (next.ending == Ending::Reset) {
            MarkClosed("reset");
            outgoing_.clear();
            beast::error_code ignored;
            auto& socket = beast::get_lowest_layer(ws_).socket();
            // Lingering with a zero timeout makes close() send a reset instead of the normal TCP
            // shutdown.
            socket.set_option(asio::socket_base::linger(true, 0), ignored);
            socket.close(ignored);
            return;
        }
        if (next.ending == Ending::Close) {
            MarkClosed("server close");
            ws_.async_close(websocket::close_code::normal,
                            [done](beast::error_code error) { done(error); });
            return;
        }
        ws_.text(true);
        ws_.async_write_some(next.fin, asio::buffer(next.bytes), done);
    }

    // The first reason stays: once the entry is closed, later calls leave closedBy alone. After a
    // drop, for example, the failing read also comes here but "drop" remains.
    void MarkClosed(const std::string& why) {
        closed_ = true;
        paceTimer_.cancel();
        if (auto* connection = RaceRoom::Instance().Find(id_); connection && connection->open) {
            connection->open = false;
            connection->closedBy = why;
        }
    }

    websocket::stream<beast::ssl_stream<beast::tcp_stream>> ws_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    // A member because the asynchronous write needs the response alive until it completes.
    http::response<http::empty_body> refusal_;
    std::array<char, 64 * 1024> frame_{};
    std::string message_;
    std::deque<Outgoing> outgoing_;
    // Stays 0 until Upgrade() registers the connection; the room's ids start at 1, so 0 finds no
    // entry.
    long id_ = 0;
    std::int64_t playerId_ = -1;
    int round_ = 0;
    std::optional<SimulatedRace> race_;
    // Built from the executor of ws_, so it has to be declared after it.
    asio::steady_timer paceTimer_;
    bool closed_ = false;
};

}  // namespace

RaceRoom& RaceRoom::Instance() {
    static RaceRoom room;
    return room;
}

// Ids only grow, which is why Latest() can take the last entry of the ordered map.
RaceConnection& RaceRoom::Open(std::vector<std::pair<std::string, std::string>> headers,
                               std::weak_ptr<RaceSession> session) {
    const long id = nextId_++;
    auto& connection = connections_[id];
    connection.id = id;
    connection.headers = std::move(headers);
    connection.session = std::move(session);
    return connection;
}

RaceConnection* RaceRoom::Find(long id) {
    const auto found = connections_.find(id);
    return found == connections_.end() ? nullptr : &found->second;
}

RaceConnection* RaceRoom::Latest() {
    return connections_.empty() ? nullptr : &connections_.rbegin()->second;
}

// Drop() changes entries but does not add or remove any, so it can be called while walking the
// map. nextId_ is kept, so a late handler of a dropped session cannot match a newer connection.
void RaceRoom::Reset() {
    for (auto& [id, connection] : connections_) {
        if (const auto session = connection.session.lock()) session->Drop();
    }
    connections_.clear();
    silent = false;
    refuseWith = 0;
    race.reset();
    pacedRace = false;
}

// The opponents' ids are the same in GameStatus(), so both messages speak of the same players.
std::string RaceRoom::RoomStatus(std::int64_t playerId) {
    nlohmann::json players = nlohmann::json::array();
    players.push_back(PlayerJson(playerId, "You", 120, ""));
    players.push_back(PlayerJson(9001, "Opponent1", 80, "123"));
    players.push_back(PlayerJson(9002, "Opponent2", 95, ""));
    const nlohmann::json message{
        {"connection_id", 77}, {"type", "ROOM_STATUS"}, {"data", {{"players", players}}}};
    return message.dump();
}

// A right answer keeps the player among the remaining and a wrong one moves them to the
// eliminated. Answering 3 in round 1 gives a count of 1 each for answers 1 and 3 and finishes the
// game at once; answering 1 finishes it only from round 3 on.
std::string RaceRoom::GameStatus(std::int64_t playerId, std::int64_t selectedAnswer, int round) {
    const bool right = selectedAnswer == CorrectAnswer;
    nlohmann::json remaining = nlohmann::json::array({PlayerJson(9001, "Opponent1", 80, "123")});
    nlohmann::json eliminated = nlohmann::json::array({PlayerJson(9002, "Opponent2", 95, "")});
    (right ? remaining : eliminated).push_back(PlayerJson(playerId, "You", 120, ""));
    const nlohmann::json message{
        {"connection_id", 77},
        {"type", "GAME_STATUS"},
        {"data",
         {{"correct_answer", CorrectAnswer},
          {"players", {{"remaining", remaining}, {"eliminated", eliminated}}},
          {"answer_selected_count",
           nlohmann::json::array({{{"answer_id", CorrectAnswer}, {"count", right ? 2 : 1}},
                                  {{"answer_id", selectedAnswer}, {"count", right ? 2 : 1}}})},
          {"is_finished", !right || round >= Rounds}}}};
    return message.dump();
}

// The temporary pointer may go right away, since the handshake handler started by Run() holds the
// session.
void StartRaceSession(tcp::socket socket, asio::ssl::context& tls) {
    std::make_shared<Session>(std::move(socket), tls)->Run();
}

}  // namespace Norvale::TestBackend

// The race wire's costs: decoding and dispatching a GAME_STATUS of 8 players (about 1 KB) against
// a bare nlohmann parse of the same text, and receiving 2 KB messages over loopback TLS through
// the host's WebSocket client (I/O on the frame loop's reactor, read-ahead, completions in the
// update phase, the message built in the caller's string) against a bare Beast read loop on the
// calling thread.

#include "game/race/Infrastructure/ServerMessage.h"
#include "host/loop/ScopedFrameLoop.h"
#include "host/websocket/BeastWebSockets.h"
#include "testing/AllocationCounter.h"
#include "testing/TestBackend.h"

#include <benchmark/benchmark.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using namespace Norvale::Features::Gameplay::Infrastructure;

// The nested braces rely on nlohmann's rule that a list made up only of pairs starting with a
// string becomes an object, and other lists become arrays. Adding or dropping a brace level can
// therefore change the shape of the message without a compile error.
std::string GameStatusText() {
    nlohmann::json remaining = nlohmann::json::array();
    nlohmann::json eliminated = nlohmann::json::array();
    // Players 5 and 6 go to the eliminated list and the other six remain. Only player 5 has
    // eliminated_this_round set, so the message holds both a fresh elimination and an earlier one.
    // Even-numbered players have an empty facebook_id.
    for (int i = 0; i < 8; ++i) {
        nlohmann::json player{{"id", 100200300 + i},
                              {"facebook_id", i % 2 ? "10203040506070" + std::to_string(i) : ""},
                              {"name", "Racer" + std::to_string(10000 + i * 977)},
                              {"score", 1200 + i * 35},
                              {"eliminated_this_round", i == 5}};
        (i == 5 || i == 6 ? eliminated : remaining).push_back(player);
    }
    // The selection counts add up to the eight players: 2 + 5 + 1 + 0.
    const nlohmann::json message{
        {"connection_id", 987654321},
        {"type", "GAME_STATUS"},
        {"data",
         {{"correct_answer", 2},
          {"players", {{"remaining", remaining}, {"eliminated", eliminated}}},
          {"answer_selected_count",
           {{{"answer_id", 1}, {"count", 2}},
            {{"answer_id", 2}, {"count", 5}},
            {{"answer_id", 3}, {"count", 1}},
            {{"answer_id", 4}, {"count", 0}}}},
          {"is_finished", false}}}};
    return message.dump();
}

const std::string& StatusText() {
    // Built on the first call and then shared, so the parse and the decode work on identical
    // bytes.
    static const std::string text = GameStatusText();
    return text;
}

void BareNlohmannParse(benchmark::State& state) {
    // The parsed document is a temporary, so freeing it is timed along with building it.
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(StatusText()));
    state.SetLabel(std::to_string(StatusText().size()) + " bytes");
}
BENCHMARK(BareNlohmannParse);

void DecodeAndDispatchGameStatus(benchmark::State& state) {
    ServerMessageHandlers handlers;
    std::size_t players = 0;
    handlers.onGameStatus =
        [&](const Norvale::Features::Gameplay::Core::Domain::Events::GameStatusEvent& e) {
            // Adds 6 + 2 = 8 for a fully decoded message. Using the event's lists gives the
            // dispatch a result that is consumed after the loop.
            players += e.RemainingPlayers.size() + e.EliminatedPlayers.size();
        };
    // A constant clock keeps the cost of reading the time out of the measurement.
    const auto now = [] { return std::int64_t{0}; };
    for (auto _ : state) ServerMessage::Deserialize(StatusText()).ToDomainObject(handlers, now);
    benchmark::DoNotOptimize(players);
}
BENCHMARK(DecodeAndDispatchGameStatus);

// A WSS server on loopback that streams `count` messages of 2 KB to each client it accepts.
class StreamingServer {
  public:
    // Sizes the payload, the receiver's reserved string and the byte totals, so the reported
    // throughput follows a change made here.
    static constexpr std::size_t MessageSize = 2048;

    // The certificate and key are taken from the directory of the test backend's CA bundle, the
    // same bundle both clients verify the server against.
    StreamingServer() : tls_(asio::ssl::context::tls_server), acceptor_(io_) {
        const auto certs =
            std::filesystem::path(Norvale::Testing::TestBackend::Shared().CaBundlePath())
                .parent_path();
        tls_.use_certificate_chain_file((certs / "server.pem").string());
        tls_.use_private_key_file((certs / "server.key").string(), asio::ssl::context::pem);
        // Port 0 lets the system choose a free port, which is why the real number is read back
        // after the bind.
        const tcp::endpoint loopback(asio::ip::make_address("127.0.0.1"), 0);
        acceptor_.open(loopback.protocol());
        acceptor_.bind(loopback);
        // Once listening, the socket queues connections, so a client may connect before the
        // serving thread has reached accept.
        acceptor_.listen();
        port_ = acceptor_.local_endpoint().port();
    }

    unsigned short Port() const { return port_; }

    // Serves one client on its own thread.
    std::thread Serve(long count) {
        // The thread uses this server's acceptor and TLS context, so the server must outlive it,
        // and the caller must join the thread: destroying a joinable std::thread terminates the
        // process.
        return std::thread([this, count] {
            tcp::socket socket = acceptor_.accept();
            // Turns off Nagle's algorithm, so small segments are not held back waiting for an
            // acknowledgement.
            socket.set_option(tcp::no_delay(true));
            websocket::stream<beast::ssl_stream<tcp::socket>> ws(std::move(socket), tls_);
            ws.next_layer().handshake(asio::ssl::stream_base::server);
            ws.accept();
            ws.text(true);
            const std::string payload(MessageSize, 'm');
            beast::error_code error;
            // The first failed write ends the stream early, for instance when the client has gone
            // away.
            for (long i = 0; i < count && !error; ++i) ws.write(asio::buffer(payload), error);
            ws.close(websocket::close_code::normal, error);
            // The close has overwritten error. After a clean close the loop reads until a read
            // reports the stream closed; after a failed one it is skipped.
            beast::flat_buffer drain;
            while (!error) ws.read(drain, error);
        });
    }

  private:
    asio::io_context io_;
    asio::ssl::context tls_;
    tcp::acceptor acceptor_;
    unsigned short port_ = 0;
};

StreamingServer& Server() {
    // One server lives for the whole process, so both benchmarks share its port and each Serve
    // call accepts one more client on it.
    static StreamingServer server;
    return server;
}

// One iteration carries 2000 × 2048 = 4,096,000 payload bytes, which spreads the cost of
// connecting over many messages.
constexpr long MessagesPerRun = 2000;

void BareBeastReadLoop(benchmark::State& state) {
    for (auto _ : state) {
        // Starting the server thread, connecting and both handshakes are timed together with the
        // messages, here and in the host client's benchmark alike.
        auto serving = Server().Serve(MessagesPerRun);
        asio::io_context io;
        asio::ssl::context tls(asio::ssl::context::tls_client);
        tls.load_verify_file(Norvale::Testing::TestBackend::Shared().CaBundlePath());
        websocket::stream<beast::ssl_stream<tcp::socket>> ws(io, tls);
        ws.next_layer().set_verify_mode(asio::ssl::verify_peer);
        ws.next_layer().set_verify_callback(asio::ssl::host_name_verification("127.0.0.1"));
        beast::get_lowest_layer(ws).connect({asio::ip::make_address("127.0.0.1"), Server().Port()});
        ws.next_layer().handshake(asio::ssl::stream_base::client);
        ws.handshake("127.0.0.1", "/");
        // The same 1024-byte buffer size as the host client's, so a 2048-byte message needs at
        // least two reads on either side.
        std::array<char, 1024> buffer{};
        std::string message;
        long received = 0;
        beast::error_code error;
        while (received < MessagesPerRun) {
            const std::size_t n = ws.read_some(asio::buffer(buffer), error);
            if (error) break;
            message.append(buffer.data(), n);
            // A read may end in the middle of a message, so only the end of a message counts.
            // Clearing the string keeps its capacity for the next one.
            if (ws.is_message_done()) {
                benchmark::DoNotOptimize(message.data());
                message.clear();
                ++received;
            }
        }
        // The server's close waits for the client's half of the closing handshake, so this must
        // come before the join, which would otherwise wait on a blocked thread.
        ws.close(websocket::close_code::normal, error);
        serving.join();
    }
    state.SetItemsProcessed(state.iterations() * MessagesPerRun);
    state.SetBytesProcessed(state.iterations() * MessagesPerRun * StreamingServer::MessageSize);
}
// Wall time is used because this thread blocks while the server thread sends, and its CPU time
// would leave those waits out.
BENCHMARK(BareBeastReadLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

void HostClientReceive(benchmark::State& state) {
    Norvale::Host::ScopedFrameLoop loop;
    auto factory = std::make_shared<Norvale::Host::BeastWebSocketFactory>(
        Norvale::Host::BeastWebSocketSettings{
            .caBundlePath = Norvale::Testing::TestBackend::Shared().CaBundlePath()},
        loop.Loop());
    // Overwritten by each iteration, so the counter reports the last one and not a sum.
    long steadyAllocations = 0;
    for (auto _ : state) {
        auto serving = Server().Serve(MessagesPerRun);
        auto socket = factory->Create();
        bool connected = false;
        socket->ConnectAsync("wss://127.0.0.1:" + std::to_string(Server().Port()) + "/", {},
                             [&](std::exception_ptr error) { connected = !error; });
        // The connect callback is delivered by running frames. Between frames the thread waits up
        // to 1 ms for socket activity instead of spinning.
        while (!connected) {
            loop->RunFrames(1, Reactive::Duration::zero());
            factory->WaitForActivity(std::chrono::milliseconds(1));
        }
        // The caller's side of the loop, reached through one pointer: a completion then fits in
        // the callback's own storage, as the race socket's does.
        struct Receiver {
            std::shared_ptr<Engine::IClientWebSocket> socket;
            // A pending receive writes into this array, so the receiver must stay at its address
            // until the receive completes.
            std::array<char, 1024> buffer{};
            std::string message;
            long received = 0;
            bool failed = false;

            // Starts one receive, whose completion starts the next from OnFrame. Only one is
            // pending at a time, so the shared buffer is not overwritten before it has been
            // appended.
            void Receive() {
                socket->ReceiveAsync(
                    buffer, {},
                    [this](std::exception_ptr error, Engine::WebSocketReceiveResult result) {
                        OnFrame(error, result);
                    });
            }
            void OnFrame(std::exception_ptr error, Engine::WebSocketReceiveResult result) {
                if (error) {
                    // Ends the chain and lets the frame loop below stop, since no further message
                    // will arrive.
                    failed = true;
                    return;
                }
                message.append(buffer.data(), result.Count);
                if (result.EndOfMessage) {
                    benchmark::DoNotOptimize(message.data());
                    message.clear();
                    ++received;
                }
                // After message 2000 no new receive is started, so none is pending when the socket
                // is disposed.
                if (received < MessagesPerRun) Receive();
            }
        } receiver;
        receiver.socket = socket;
        // Room for a whole message up front, so the appends do not add allocations of their own to
        // the count.
        receiver.message.reserve(StreamingServer::MessageSize);
        receiver.Receive();
        long& received = receiver.received;
        bool& failed = receiver.failed;
        long allocationsAfterWarmUp = 0;
        while (received < MessagesPerRun && !failed) {
            // Sampled afresh around each frame, so allocations made in WaitForActivity are left
            // out, as are those of other threads.
            const long before = Norvale::Testing::AllocationsOnThisThread();
            loop->RunFrames(1, Reactive::Duration::zero());
            // Checked after the frame has run, so counting begins with the frame that passes
            // message 1000, and that frame counts in full. The first half serves as warm-up for
            // buffers that grow.
            if (received > MessagesPerRun / 2) {
                allocationsAfterWarmUp += Norvale::Testing::AllocationsOnThisThread() - before;
            }
            if (received < MessagesPerRun) factory->WaitForActivity(std::chrono::milliseconds(1));
        }
        steadyAllocations = allocationsAfterWarmUp;
        // The server thread may still be waiting in its close for this client, so the socket is
        // disposed and given a frame to act before the join.
        socket->Dispose();
        loop->RunFrames(1, Reactive::Duration::zero());
        serving.join();
    }
    state.counters["main-thread allocations in the second half"] =
        static_cast<double>(steadyAllocations);
    state.SetItemsProcessed(state.iterations() * MessagesPerRun);
    state.SetBytesProcessed(state.iterations() * MessagesPerRun * StreamingServer::MessageSize);
}
BENCHMARK(HostClientReceive)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

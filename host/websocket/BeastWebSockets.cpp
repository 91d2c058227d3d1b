#include "host/websocket/BeastWebSockets.h"

#include "host/loop/FrameLoop.h"
#include "host/loop/Reactor.h"
#include "platform_if/http/HttpHeader.h"
#include "platform_if/websocket/WebSocketUri.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Norvale::Host {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Engine::WebSocketMessageType;
using Engine::WebSocketState;

namespace {

class BeastClientWebSocket;

// A read takes what TLS has decrypted of a frame, up to a whole record.
constexpr std::size_t SlotSize = 16 * 1024;
constexpr std::size_t SlotCount = 8;
// Receives completed per frame at most, so that one busy socket cannot hold the frame.
constexpr std::size_t DrainRoundsPerFrame = 256;

std::exception_ptr Canceled() {
    return std::make_exception_ptr(Engine::OperationCanceledException());
}

std::exception_ptr Failure(const std::string& what, const beast::error_code& error) {
    return std::make_exception_ptr(Engine::WebSocketException(what + ": " + error.message()));
}

}  // namespace

// What every socket shares: the main thread's reactor, the TLS context, the sockets with
// completions waiting for the update phase, and the hold that tests put on the network.
struct BeastWebSocketFactory::Network {
    Network(BeastWebSocketSettings settings, std::shared_ptr<Reactor> reactor)
        : settings(std::move(settings)),
          reactor(std::move(reactor)),
          tls(asio::ssl::context::tls_client) {
        tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                        asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                        asio::ssl::context::no_tlsv1_1);
        if (this->settings.caBundlePath.empty()) {
            tls.set_default_verify_paths();
        } else {
            tls.load_verify_file(this->settings.caBundlePath);
        }
        tls.set_verify_mode(asio::ssl::verify_peer);
        ready.reserve(8);
        draining.reserve(8);
    }

    asio::io_context& Io() { return reactor->Io(); }

    // Main thread: starts a step of a socket's I/O (a connect, a send, a close, a read), or keeps
    // it for the release while the network is held.
    template <class Step>
    void Run(Step&& step) {
        if (stopped) return;
        if (holds > 0) {
            held.emplace_back(std::forward<Step>(step));
        } else {
            step();
        }
    }

    void Release() {
        if (--holds > 0) return;
        auto steps = std::move(held);
        held.clear();
        for (auto& step : steps) step();
    }

    // Main thread: the socket has completions for the update phase.
    void MarkReady(std::shared_ptr<BeastClientWebSocket> socket) {
        // An abort posted after the factory went would otherwise tie the socket and the network
        // to each other here for good.
        if (stopped) return;
        ready.push_back(std::move(socket));
    }

    // Main thread, once per frame: what is ready, and what its completions make ready.
    void Drain();

    // Closes every socket still open and lets the operations that ends run.
    void Stop();

    BeastWebSocketSettings settings;
    const std::shared_ptr<Reactor> reactor;
    asio::ssl::context tls;

    std::vector<std::shared_ptr<BeastClientWebSocket>> ready;
    std::vector<std::shared_ptr<BeastClientWebSocket>> draining;

    int holds = 0;
    bool stopped = false;
    std::vector<std::function<void()>> held;

    std::vector<std::weak_ptr<BeastClientWebSocket>> live;
};

namespace {

using Network = BeastWebSocketFactory::Network;

class BeastClientWebSocket final : public Engine::IClientWebSocket,
                                   public std::enable_shared_from_this<BeastClientWebSocket> {
  public:
    explicit BeastClientWebSocket(std::shared_ptr<Network> network)
        : network_(std::move(network)),
          resolver_(network_->Io()),
          slots_(std::make_unique<std::array<Slot, SlotCount>>()) {}

    ~BeastClientWebSocket() override = default;

    void SetRequestHeader(std::string name, std::string value) override {
        if (!Engine::IsHeaderToken(name)) {
            throw System::ArgumentException("A header name must be an HTTP token", "name");
        }
        if (!Engine::IsHeaderValueSafe(value)) {
            throw System::ArgumentException("A header value holds a line break", "value");
        }
        RequireUnconnected();
        headers_.emplace_back(std::move(name), std::move(value));
    }

    void SetKeepAliveInterval(std::chrono::milliseconds interval) override {
        RequireUnconnected();
        keepAlive_ = interval;
    }

    void ConnectAsync(std::string uri, Engine::CancellationToken token, Completion done) override {
        RequireUnconnected();
        state_ = WebSocketState::Connecting;
        connectDone_ = std::move(done);
        std::optional<Engine::WebSocketUri> parsed;
        try {
            parsed = Engine::WebSocketUri::Parse(uri);
            if (!parsed->Secure) {
                throw Engine::WebSocketException("Only secure connections (wss://) are allowed");
            }
        } catch (...) {
            FinishConnect(std::current_exception());
            return;
        }
        Watch(token);
        network_->Run([self = shared_from_this(), address = std::move(*parsed)] {
            self->StartConnect(address);
        });
    }

    void ReceiveAsync(std::span<char> buffer, Engine::CancellationToken token,
                      ReceiveCompletion done) override {
        Watch(token);
        if (receivePending_)
            throw System::InvalidOperationException("A receive is already pending");
        receivePending_ = true;
        receiveBuffer_ = buffer;
        receiveDone_ = std::move(done);
        if (ReceiveReady()) MarkReady();
    }

    void SendAsync(std::span<const char> bytes, WebSocketMessageType type, bool endOfMessage,
                   Engine::CancellationToken token, Completion done) override {
        Watch(token);
        if (sendPending_) throw System::InvalidOperationException("A send is already pending");
        sendPending_ = true;
        sendDone_ = std::move(done);
        sendError_ = nullptr;
        sendFinished_ = false;
        if (state_ != WebSocketState::Open || aborted_) {
            FinishSend(aborted_ ? Canceled()
                                : std::make_exception_ptr(System::InvalidOperationException(
                                      "The WebSocket is not connected")));
            return;
        }
        sendBuffer_.assign(bytes.begin(), bytes.end());
        network_->Run([self = shared_from_this(), type, endOfMessage] {
            self->StartSend(type, endOfMessage);
        });
    }

    WebSocketState State() const override { return state_; }

    void Dispose() override {
        if (aborted_.exchange(true)) return;
        const auto state = state_.load();
        if (state != WebSocketState::None) state_ = WebSocketState::Closed;
        registration_.Reset();
        network_->Run([self = shared_from_this()] { self->CloseTransport(); });
        MarkReady();
    }

    // The factory is going: the socket is aborted before its transport closes, so that what the
    // close ends reports a cancellation, not a failure.
    void AbortWithFactory() {
        MarkAborted();
        CloseTransport();
    }

    // Then every operation still held ends as cancelled, as a disposed socket's operations do,
    // since a caller may hold itself until its operation completes; what a completion starts ends
    // the same way, up to a bound. Only past it is a completion let go uncalled.
    void EndWithFactory() {
        for (int round = 0; round < 16; ++round) {
            const bool connecting = connectDone_ != nullptr;
            if (!connecting && !sendPending_ && !receivePending_) break;
            if (connecting) {
                connectFinished_ = true;
                connectError_ = Canceled();
            }
            if (sendPending_) {
                sendFinished_ = true;
                sendError_ = Canceled();
            }
            RunCompletions();
        }
        connectDone_ = nullptr;
        receiveDone_ = nullptr;
        sendDone_ = nullptr;
        receivePending_ = false;
        sendPending_ = false;
    }

    void CloseTransport() {
        resolver_.cancel();
        if (!stream_) return;
        beast::error_code ignored;
        beast::get_lowest_layer(*stream_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(*stream_).close();
        if (pingTimer_) pingTimer_->cancel();
    }

    // Update phase: runs every completion that is due.
    void RunCompletions() {
        queued_ = false;
        Completion connectDone;
        std::exception_ptr connectError;
        if (connectFinished_ && connectDone_) {
            connectDone = std::move(connectDone_);
            connectDone_ = nullptr;
            connectError = connectError_;
        }
        Completion sendDone;
        std::exception_ptr sendError;
        if (sendPending_ && (sendFinished_ || aborted_)) {
            sendDone = std::move(sendDone_);
            sendDone_ = nullptr;
            sendError = sendFinished_ ? sendError_ : Canceled();
            sendPending_ = false;
        }
        ReceiveCompletion receiveDone;
        std::exception_ptr receiveError;
        Engine::WebSocketReceiveResult result;
        bool resume = false;
        if (receivePending_ && ReceiveReady()) {
            receiveError = TakeFrame(result, resume);
            receivePending_ = false;
            receiveDone = std::move(receiveDone_);
            receiveDone_ = nullptr;
            receiveBuffer_ = {};
        }
        if (resume) network_->Run([self = shared_from_this()] { self->ReadNext(); });
        if (connectDone) connectDone(connectError);
        if (sendDone) sendDone(sendError);
        if (receiveDone) receiveDone(receiveError, result);
    }

  private:
    struct Slot {
        std::array<char, SlotSize> bytes;
        std::size_t count = 0;
        WebSocketMessageType type = WebSocketMessageType::Text;
        bool endOfMessage = false;
    };

    using Stream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

    void RequireUnconnected() const {
        if (state_ != WebSocketState::None || aborted_) {
            throw System::InvalidOperationException("The WebSocket has already been started");
        }
    }

    // Cancelling any token handed to an operation aborts the connection, as disposing does.
    void Watch(const Engine::CancellationToken& token) {
        if (!token.CanBeCanceled() || token == watched_) return;
        watched_ = token;
        registration_ = token.Register([weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->Abort();
        });
    }

    // Any thread (a token may be cancelled anywhere): the state changes at once, the rest runs on
    // the main thread.
    void Abort() {
        if (!MarkAborted()) return;
        asio::post(network_->Io(), [self = shared_from_this()] {
            self->network_->Run([self] { self->CloseTransport(); });
            self->MarkReady();
        });
    }

    // Whether this call is the one that aborted.
    bool MarkAborted() {
        if (aborted_.exchange(true)) return false;
        auto current = state_.load();
        while (current != WebSocketState::None &&
               !state_.compare_exchange_weak(current, WebSocketState::Aborted)) {
        }
        return true;
    }

    void MarkReady() {
        if (queued_) return;
        queued_ = true;
        network_->MarkReady(shared_from_this());
    }

    bool ReceiveReady() const {
        return aborted_ || filled_ > 0 || terminal_ || state_ == WebSocketState::None ||
               state_ == WebSocketState::Connecting;
    }

    // The next bytes for the pending receive; `resume` when a stalled read-ahead may go on.
    std::exception_ptr TakeFrame(Engine::WebSocketReceiveResult& result, bool& resume) {
        if (aborted_) return Canceled();
        if (filled_ > 0) {
            Slot& slot = (*slots_)[readIndex_];
            const std::size_t take = std::min(slot.count - readOffset_, receiveBuffer_.size());
            if (take > 0) std::memcpy(receiveBuffer_.data(), slot.bytes.data() + readOffset_, take);
            readOffset_ += take;
            const bool whole = readOffset_ == slot.count;
            result = {take, slot.type, slot.endOfMessage && whole};
            if (slot.type == WebSocketMessageType::Close) ApplyEndState();
            if (whole) {
                readOffset_ = 0;
                readIndex_ = (readIndex_ + 1) % SlotCount;
                --filled_;
                if (stalled_) {
                    stalled_ = false;
                    resume = true;
                }
            }
            return nullptr;
        }
        if (terminal_) {
            ApplyEndState();
            return terminal_;
        }
        return std::make_exception_ptr(
            System::InvalidOperationException("The WebSocket is not connected"));
    }

    // Main thread. An abort from another thread may land between any check of it and the change:
    // the change is made only if the abort has not marked the state yet, and an abort after it
    // marks it anyway, so an aborted socket never shows Open or Closed.
    void SetStateUnlessAborted(WebSocketState next) {
        auto current = state_.load();
        while (current != WebSocketState::Aborted && !aborted_ &&
               !state_.compare_exchange_weak(current, next)) {
        }
    }

    // The state the end of the read-ahead leaves the socket in shows only once the frames read
    // before it are taken: a caller that stops receiving when the state leaves Open would
    // otherwise lose them, and the end with them.
    void ApplyEndState() {
        if (endState_) SetStateUnlessAborted(*endState_);
        endState_.reset();
    }

    void FinishConnect(std::exception_ptr error) {
        connectFinished_ = true;
        connectError_ = error;
        if (error) SetStateUnlessAborted(WebSocketState::Closed);
        MarkReady();
    }

    void FinishSend(std::exception_ptr error) {
        sendFinished_ = true;
        sendError_ = std::move(error);
        MarkReady();
    }

    void StartConnect(const Engine::WebSocketUri& uri) {
        if (aborted_) return FinishConnect(Canceled());
        uri_ = uri;
        stream_.emplace(network_->Io(), network_->tls);
        auto& tlsStream = stream_->next_layer();
        boost::system::error_code parseError;
        asio::ip::make_address(uri_.Host, parseError);
        const bool literal = !parseError;
        // SNI names a host, never an address literal.
        if (!literal && !SSL_set_tlsext_host_name(tlsStream.native_handle(), uri_.Host.c_str())) {
            return FinishConnect(std::make_exception_ptr(
                Engine::WebSocketException("Unable to set the TLS server name")));
        }
        tlsStream.set_verify_mode(asio::ssl::verify_peer);
        tlsStream.set_verify_callback(asio::ssl::host_name_verification(uri_.Host));
        beast::get_lowest_layer(*stream_).expires_after(network_->settings.handshakeTimeout);
        resolver_.async_resolve(
            uri_.Host, std::to_string(uri_.Port),
            [self = shared_from_this()](beast::error_code error,
                                        tcp::resolver::results_type found) {
                if (error) return self->FailConnect("Unable to resolve the host", error);
                if (!self->stream_ || self->aborted_) return self->FinishConnect(Canceled());
                beast::get_lowest_layer(*self->stream_)
                    .async_connect(
                        found, [self](beast::error_code connectError, const tcp::endpoint&) {
                            if (connectError) {
                                return self->FailConnect("Unable to connect to the remote server",
                                                         connectError);
                            }
                            if (!self->stream_) return self->FinishConnect(Canceled());
                            self->StartTls();
                        });
            });
    }

    void StartTls() {
        beast::get_lowest_layer(*stream_).socket().set_option(tcp::no_delay(true));
        stream_->next_layer().async_handshake(
            asio::ssl::stream_base::client, [self = shared_from_this()](beast::error_code error) {
                if (error) return self->FailConnect("The TLS handshake failed", error);
                if (!self->stream_) return self->FinishConnect(Canceled());
                self->StartUpgrade();
            });
    }

    void StartUpgrade() {
        beast::get_lowest_layer(*stream_).expires_never();
        websocket::stream_base::timeout timeout{};
        timeout.handshake_timeout = network_->settings.handshakeTimeout;
        // Keep-alive pings are ours (PingEvery): the stream's own idle timer would outlive a
        // close and keep its socket's work pending.
        timeout.idle_timeout = websocket::stream_base::none();
        timeout.keep_alive_pings = false;
        stream_->set_option(timeout);
        stream_->set_option(websocket::stream_base::decorator(
            [headers = headers_](websocket::request_type& request) {
                for (const auto& [name, value] : headers) request.insert(name, value);
            }));
        stream_->auto_fragment(false);
        // The limit is kept here, not by the stream: a stream that fails a message closes with
        // 1009 itself but then reports whatever its teardown met, and the reason would be lost.
        stream_->read_message_max(0);
        const std::string host =
            (uri_.Host.find(':') != std::string::npos ? "[" + uri_.Host + "]" : uri_.Host) + ":" +
            std::to_string(uri_.Port);
        stream_->async_handshake(
            host, uri_.Target, [self = shared_from_this()](beast::error_code error) {
                if (error) {
                    return self->FailConnect("The WebSocket handshake was refused", error);
                }
                if (self->aborted_ || !self->stream_) {
                    return self->FinishConnect(Canceled());
                }
                self->SetStateUnlessAborted(WebSocketState::Open);
                self->FinishConnect(nullptr);
                self->ReadNext();
                self->PingEvery();
            });
    }

    void PingEvery() {
        if (keepAlive_.count() <= 0) return;
        if (!pingTimer_) pingTimer_.emplace(network_->Io());
        pingTimer_->expires_after(keepAlive_);
        pingTimer_->async_wait([self = shared_from_this()](beast::error_code error) {
            if (error || self->aborted_ || !self->stream_ || !self->stream_->is_open()) return;
            self->stream_->async_ping({}, [self](beast::error_code pingError) {
                if (!pingError) self->PingEvery();
            });
        });
    }

    void FailConnect(const std::string& what, const beast::error_code& error) {
        FinishConnect(aborted_ ? Canceled() : Failure(what, error));
    }

    void ReadNext() {
        if (aborted_ || terminal_ || !stream_) return;
        if (filled_ == SlotCount) {
            stalled_ = true;
            return;
        }
        Slot* slot = &(*slots_)[writeIndex_];
        stream_->async_read_some(
            asio::buffer(slot->bytes.data(), SlotSize),
            [self = shared_from_this(), slot](beast::error_code error, std::size_t count) {
                self->OnRead(slot, error, count);
            });
    }

    void OnRead(Slot* slot, const beast::error_code& error, std::size_t count) {
        bool tooBig = false;
        if (error == websocket::error::closed) {
            *slot = Slot{};
            slot->type = WebSocketMessageType::Close;
            slot->endOfMessage = true;
            Advance();
            terminal_ = std::make_exception_ptr(
                Engine::WebSocketException("The remote party closed the WebSocket connection"));
            endState_ = WebSocketState::CloseReceived;
        } else if (error) {
            terminal_ = aborted_ ? Canceled() : Failure("The connection failed", error);
            endState_ = WebSocketState::Aborted;
        } else if (!stream_) {
            terminal_ = Canceled();
        } else if (count > network_->settings.maxMessageBytes - messageBytes_) {
            // What was read of the message goes unread; the peer is told why.
            tooBig = true;
            terminal_ = aborted_ ? Canceled()
                                 : std::make_exception_ptr(Engine::WebSocketException(
                                       "A message exceeded the limit of " +
                                       std::to_string(network_->settings.maxMessageBytes) +
                                       " bytes; the connection was closed with status 1009"));
            endState_ = WebSocketState::Closed;
        } else {
            messageBytes_ = stream_->is_message_done() ? 0 : messageBytes_ + count;
            slot->count = count;
            slot->type =
                stream_->got_text() ? WebSocketMessageType::Text : WebSocketMessageType::Binary;
            slot->endOfMessage = stream_->is_message_done();
            Advance();
        }
        if (receivePending_) MarkReady();
        if (tooBig) {
            stream_->async_close(websocket::close_reason(websocket::close_code::too_big),
                                 [self = shared_from_this()](beast::error_code) {});
            return;
        }
        if (!error) network_->Run([self = shared_from_this()] { self->ReadNext(); });
    }

    void Advance() {
        writeIndex_ = (writeIndex_ + 1) % SlotCount;
        ++filled_;
    }

    void StartSend(WebSocketMessageType type, bool endOfMessage) {
        if (aborted_ || !stream_) return FinishSend(Canceled());
        stream_->binary(type == WebSocketMessageType::Binary);
        stream_->async_write_some(
            endOfMessage, asio::buffer(sendBuffer_),
            [self = shared_from_this()](beast::error_code error, std::size_t) {
                if (!error) return self->FinishSend(nullptr);
                self->FinishSend(self->aborted_ ? Canceled()
                                                : Failure("The frame could not be sent", error));
            });
    }

    const std::shared_ptr<Network> network_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::chrono::milliseconds keepAlive_{0};
    // Atomic: a token cancelled on another thread aborts at once.
    std::atomic<WebSocketState> state_{WebSocketState::None};
    std::atomic<bool> aborted_{false};
    Engine::CancellationToken watched_;
    Engine::CancellationRegistration registration_;

    tcp::resolver resolver_;
    std::optional<Stream> stream_;
    std::optional<asio::steady_timer> pingTimer_;
    Engine::WebSocketUri uri_;
    std::vector<char> sendBuffer_;

    bool queued_ = false;
    // The read-ahead: frames read and not yet taken, in order.
    std::unique_ptr<std::array<Slot, SlotCount>> slots_;
    std::size_t readIndex_ = 0;
    std::size_t writeIndex_ = 0;
    std::size_t filled_ = 0;
    std::size_t readOffset_ = 0;
    bool stalled_ = false;
    std::exception_ptr terminal_;
    std::optional<WebSocketState> endState_;
    // Bytes of the message being read so far, before this frame.
    std::size_t messageBytes_ = 0;
    Completion connectDone_;
    bool connectFinished_ = false;
    std::exception_ptr connectError_;
    bool receivePending_ = false;
    std::span<char> receiveBuffer_;
    ReceiveCompletion receiveDone_;
    bool sendPending_ = false;
    bool sendFinished_ = false;
    std::exception_ptr sendError_;
    Completion sendDone_;
};

}  // namespace

void BeastWebSocketFactory::Network::Drain() {
    // A completion that starts the next operation on data already read ahead completes in the
    // same frame, as an awaited task that finds its result ready does.
    for (std::size_t round = 0; round < DrainRoundsPerFrame && !ready.empty(); ++round) {
        ready.swap(draining);
        for (const auto& socket : draining) socket->RunCompletions();
        draining.clear();
    }
}

void BeastWebSocketFactory::Network::Stop() {
    stopped = true;
    std::vector<std::shared_ptr<BeastClientWebSocket>> sockets;
    for (const auto& weak : live) {
        if (auto socket = weak.lock()) sockets.push_back(std::move(socket));
    }
    live.clear();
    holds = 0;
    held.clear();
    for (const auto& socket : sockets) socket->AbortWithFactory();
    // The closes end every pending operation at once; their handlers, which hold the sockets, run
    // here rather than outlive the factory in the reactor.
    for (int round = 0; round < 16 && reactor->Poll() > 0; ++round) {
    }
    for (const auto& socket : sockets) socket->EndWithFactory();
}

BeastWebSocketFactory::BeastWebSocketFactory(BeastWebSocketSettings settings)
    : BeastWebSocketFactory(std::move(settings), CurrentHostLoop()) {}

BeastWebSocketFactory::BeastWebSocketFactory(BeastWebSocketSettings settings, FrameLoop& loop)
    : network_(std::make_shared<Network>(std::move(settings), loop.SharedReactor())),
      pump_(loop.AddUpdateHook([network = network_.get()] { network->Drain(); })) {}

BeastWebSocketFactory::~BeastWebSocketFactory() {
    pump_->Dispose();
    network_->Stop();
    // Completions that never ran hold their sockets; let them go.
    network_->ready.clear();
}

FrameLoop& BeastWebSocketFactory::CurrentHostLoop() {
    auto* loop = dynamic_cast<FrameLoop*>(&Platform::CurrentFrameLoop());
    if (loop == nullptr) {
        throw System::InvalidOperationException(
            "The WebSocket client runs on the host's frame loop, and another one is installed.");
    }
    return *loop;
}

std::shared_ptr<Engine::IClientWebSocket> BeastWebSocketFactory::Create() {
    auto socket = std::make_shared<BeastClientWebSocket>(network_);
    std::erase_if(network_->live, [](const auto& weak) { return weak.expired(); });
    network_->live.push_back(socket);
    return socket;
}

bool BeastWebSocketFactory::WaitForActivity(std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (network_->ready.empty()) {
        if (!network_->reactor->WaitUntil(deadline)) return false;
    }
    return true;
}

std::shared_ptr<void> BeastWebSocketFactory::HoldNetwork() {
    ++network_->holds;
    return {nullptr, [network = network_](void*) { network->Release(); }};
}

}  // namespace Norvale::Host

#include "host/websocket/BeastWebSockets.h"

#include "platform_if/http/HttpHeader.h"
#include "platform_if/websocket/WebSocketUri.h"

#include <boost/asio/executor_work_guard.hpp>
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
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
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

constexpr std::size_t SlotSize = 1024;
constexpr std::size_t SlotCount = 64;

std::exception_ptr Canceled() {
    return std::make_exception_ptr(Engine::OperationCanceledException());
}

std::exception_ptr Failure(const std::string& what, const beast::error_code& error) {
    return std::make_exception_ptr(Engine::WebSocketException(what + ": " + error.message()));
}

}  // namespace

// The network thread and what every socket shares: the TLS context and the list of sockets with
// completions waiting for the main thread.
struct BeastWebSocketFactory::Network {
    explicit Network(BeastWebSocketSettings settings)
        : settings(std::move(settings)),
          tls(asio::ssl::context::tls_client),
          work(io.get_executor()) {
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
        thread = std::thread([this] { io.run(); });
    }

    // Closes every socket still open, lets their operations end, then ends the thread.
    void Stop();

    // Any thread: the socket has completions for the main thread.
    void MarkReady(std::shared_ptr<BeastClientWebSocket> socket) {
        {
            std::lock_guard lock(readyMutex);
            ready.push_back(std::move(socket));
        }
        activity.notify_all();
    }

    // Main thread, once per frame: what was ready when the frame began.
    void Drain();

    BeastWebSocketSettings settings;
    asio::io_context io{1};
    asio::ssl::context tls;
    asio::executor_work_guard<asio::io_context::executor_type> work;
    std::thread thread;

    mutable std::mutex readyMutex;
    mutable std::condition_variable activity;
    std::vector<std::shared_ptr<BeastClientWebSocket>> ready;
    std::vector<std::shared_ptr<BeastClientWebSocket>> draining;

    std::mutex liveMutex;
    std::vector<std::weak_ptr<BeastClientWebSocket>> live;
};

namespace {

using Network = BeastWebSocketFactory::Network;

class BeastClientWebSocket final : public Engine::IClientWebSocket,
                                   public std::enable_shared_from_this<BeastClientWebSocket> {
  public:
    explicit BeastClientWebSocket(std::shared_ptr<Network> network)
        : network_(std::move(network)),
          resolver_(network_->io),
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
        {
            std::lock_guard lock(mutex_);
            connectDone_ = std::move(done);
        }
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
        asio::post(network_->io, [self = shared_from_this(), address = std::move(*parsed)] {
            self->StartConnect(address);
        });
    }

    void ReceiveAsync(std::span<char> buffer, Engine::CancellationToken token,
                      ReceiveCompletion done) override {
        Watch(token);
        bool ready = false;
        {
            std::lock_guard lock(mutex_);
            if (receivePending_) {
                throw System::InvalidOperationException("A receive is already pending");
            }
            receivePending_ = true;
            receiveBuffer_ = buffer;
            receiveDone_ = std::move(done);
            ready = ReceiveReadyLocked();
        }
        if (ready) MarkReady();
    }

    void SendAsync(std::span<const char> bytes, WebSocketMessageType type, bool endOfMessage,
                   Engine::CancellationToken token, Completion done) override {
        Watch(token);
        {
            std::lock_guard lock(mutex_);
            if (sendPending_) throw System::InvalidOperationException("A send is already pending");
            sendPending_ = true;
            sendDone_ = std::move(done);
            sendError_ = nullptr;
            sendFinished_ = false;
        }
        if (state_ != WebSocketState::Open || aborted_) {
            FinishSend(aborted_ ? Canceled()
                                : std::make_exception_ptr(System::InvalidOperationException(
                                      "The WebSocket is not connected")));
            return;
        }
        sendBuffer_.assign(bytes.begin(), bytes.end());
        asio::post(network_->io, [self = shared_from_this(), type, endOfMessage] {
            self->StartSend(type, endOfMessage);
        });
    }

    WebSocketState State() const override { return state_; }

    void Dispose() override {
        if (aborted_.exchange(true)) return;
        const auto state = state_.load();
        if (state != WebSocketState::None) state_ = WebSocketState::Closed;
        registration_.Reset();
        asio::post(network_->io, [self = shared_from_this()] { self->CloseTransport(); });
        MarkReady();
    }

    // Once the network thread has ended: completions that can no longer run let go of what they
    // hold, so that no caller stays waiting on itself.
    void DropCompletions() {
        std::lock_guard lock(mutex_);
        connectDone_ = nullptr;
        receiveDone_ = nullptr;
        sendDone_ = nullptr;
        receivePending_ = false;
        sendPending_ = false;
    }

    // Network thread.
    void CloseTransport() {
        resolver_.cancel();
        if (!stream_) return;
        beast::error_code ignored;
        beast::get_lowest_layer(*stream_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(*stream_).close();
        if (pingTimer_) pingTimer_->cancel();
    }

    // Main thread: runs every completion that is due.
    void RunCompletions() {
        Completion connectDone;
        std::exception_ptr connectError;
        Completion sendDone;
        std::exception_ptr sendError;
        ReceiveCompletion receiveDone;
        std::exception_ptr receiveError;
        Engine::WebSocketReceiveResult result;
        bool resume = false;
        {
            std::lock_guard lock(mutex_);
            queued_ = false;
            if (connectFinished_ && connectDone_) {
                connectDone = std::move(connectDone_);
                connectDone_ = nullptr;
                connectError = connectError_;
            }
            if (sendPending_ && (sendFinished_ || aborted_)) {
                sendDone = std::move(sendDone_);
                sendDone_ = nullptr;
                sendError = sendFinished_ ? sendError_ : Canceled();
                sendPending_ = false;
            }
            if (receivePending_ && ReceiveReadyLocked()) {
                receiveError = TakeFrameLocked(result, resume);
                receivePending_ = false;
                receiveDone = std::move(receiveDone_);
                receiveDone_ = nullptr;
                receiveBuffer_ = {};
            }
        }
        if (resume) {
            asio::post(network_->io, [self = shared_from_this()] { self->ReadNext(); });
        }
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

    void Abort() {
        if (aborted_.exchange(true)) return;
        if (state_ != WebSocketState::None) state_ = WebSocketState::Aborted;
        asio::post(network_->io, [self = shared_from_this()] { self->CloseTransport(); });
        MarkReady();
    }

    void MarkReady() {
        {
            std::lock_guard lock(mutex_);
            if (queued_) return;
            queued_ = true;
        }
        network_->MarkReady(shared_from_this());
    }

    bool ReceiveReadyLocked() const {
        return aborted_ || filled_ > 0 || terminal_ || state_ == WebSocketState::None ||
               state_ == WebSocketState::Connecting;
    }

    // The next bytes for the pending receive; `resume` when a stalled read-ahead may go on.
    std::exception_ptr TakeFrameLocked(Engine::WebSocketReceiveResult& result, bool& resume) {
        if (aborted_) return Canceled();
        if (filled_ > 0) {
            Slot& slot = (*slots_)[readIndex_];
            const std::size_t take = std::min(slot.count - readOffset_, receiveBuffer_.size());
            if (take > 0) std::memcpy(receiveBuffer_.data(), slot.bytes.data() + readOffset_, take);
            readOffset_ += take;
            const bool whole = readOffset_ == slot.count;
            result = {take, slot.type, slot.endOfMessage && whole};
            if (slot.type == WebSocketMessageType::Close) ApplyEndStateLocked();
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
            ApplyEndStateLocked();
            return terminal_;
        }
        return std::make_exception_ptr(
            System::InvalidOperationException("The WebSocket is not connected"));
    }

    // The state the end of the read-ahead leaves the socket in shows only once the frames read
    // before it are taken: a caller that stops receiving when the state leaves Open would
    // otherwise lose them, and the end with them.
    void ApplyEndStateLocked() {
        if (endState_ && !aborted_) state_ = *endState_;
        endState_.reset();
    }

    void FinishConnect(std::exception_ptr error) {
        {
            std::lock_guard lock(mutex_);
            connectFinished_ = true;
            connectError_ = error;
        }
        if (error && !aborted_) state_ = WebSocketState::Closed;
        MarkReady();
    }

    void FinishSend(std::exception_ptr error) {
        {
            std::lock_guard lock(mutex_);
            sendFinished_ = true;
            sendError_ = std::move(error);
        }
        MarkReady();
    }

    // Network thread from here on.

    void StartConnect(const Engine::WebSocketUri& uri) {
        if (aborted_) return FinishConnect(Canceled());
        uri_ = uri;
        stream_.emplace(network_->io, network_->tls);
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
                if (!self->stream_) return self->FinishConnect(Canceled());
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
        // close and hold the network thread.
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
                self->state_ = WebSocketState::Open;
                self->FinishConnect(nullptr);
                self->ReadNext();
                self->PingEvery();
            });
    }

    void PingEvery() {
        if (keepAlive_.count() <= 0) return;
        if (!pingTimer_) pingTimer_.emplace(network_->io);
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
        Slot* slot = nullptr;
        {
            std::lock_guard lock(mutex_);
            if (aborted_ || terminal_ || !stream_) return;
            if (filled_ == SlotCount) {
                stalled_ = true;
                return;
            }
            slot = &(*slots_)[writeIndex_];
        }
        stream_->async_read_some(
            asio::buffer(slot->bytes.data(), SlotSize),
            [self = shared_from_this(), slot](beast::error_code error, std::size_t count) {
                self->OnRead(slot, error, count);
            });
    }

    void OnRead(Slot* slot, const beast::error_code& error, std::size_t count) {
        bool ready = false;
        bool tooBig = false;
        {
            std::lock_guard lock(mutex_);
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
            ready = receivePending_;
        }
        if (ready) MarkReady();
        if (tooBig) {
            stream_->async_close(websocket::close_reason(websocket::close_code::too_big),
                                 [self = shared_from_this()](beast::error_code) {});
            return;
        }
        if (!error) ReadNext();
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
    std::atomic<WebSocketState> state_{WebSocketState::None};
    std::atomic<bool> aborted_{false};
    Engine::CancellationToken watched_;
    Engine::CancellationRegistration registration_;

    // Network thread only.
    tcp::resolver resolver_;
    std::optional<Stream> stream_;
    std::optional<asio::steady_timer> pingTimer_;
    Engine::WebSocketUri uri_;
    // Written by the main thread before each send is posted, read by the network thread.
    std::vector<char> sendBuffer_;

    // Shared under mutex_.
    std::mutex mutex_;
    bool queued_ = false;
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
    // same frame, as an awaited task that finds its result ready does; the bound keeps one busy
    // socket from holding the frame.
    for (std::size_t round = 0; round < SlotCount; ++round) {
        {
            std::lock_guard lock(readyMutex);
            if (ready.empty()) return;
            ready.swap(draining);
        }
        for (const auto& socket : draining) socket->RunCompletions();
        draining.clear();
    }
}

void BeastWebSocketFactory::Network::Stop() {
    std::vector<std::shared_ptr<BeastClientWebSocket>> sockets;
    {
        std::lock_guard lock(liveMutex);
        for (const auto& weak : live) {
            if (auto socket = weak.lock()) sockets.push_back(std::move(socket));
        }
        live.clear();
    }
    for (const auto& socket : sockets) {
        asio::post(io, [socket] { socket->CloseTransport(); });
    }
    work.reset();
    // The closes end every pending operation, and with them the thread's work; a peer that holds
    // on past the bound is cut off.
    std::promise<void> finished;
    auto done = finished.get_future();
    std::thread watchdog([&] {
        if (done.wait_for(std::chrono::seconds(2)) != std::future_status::ready) io.stop();
    });
    thread.join();
    finished.set_value();
    watchdog.join();
    for (const auto& socket : sockets) socket->DropCompletions();
}

BeastWebSocketFactory::BeastWebSocketFactory(BeastWebSocketSettings settings)
    : BeastWebSocketFactory(std::move(settings), Platform::CurrentFrameLoop()) {}

BeastWebSocketFactory::BeastWebSocketFactory(BeastWebSocketSettings settings,
                                             Platform::IFrameLoop& loop)
    : network_(std::make_shared<Network>(std::move(settings))),
      pump_(loop.AddUpdateHook([network = network_.get()] { network->Drain(); })) {}

BeastWebSocketFactory::~BeastWebSocketFactory() {
    pump_->Dispose();
    network_->Stop();
    // Completions that never reached the main thread hold their sockets; let them go.
    std::lock_guard lock(network_->readyMutex);
    network_->ready.clear();
}

std::shared_ptr<Engine::IClientWebSocket> BeastWebSocketFactory::Create() {
    auto socket = std::make_shared<BeastClientWebSocket>(network_);
    std::lock_guard lock(network_->liveMutex);
    std::erase_if(network_->live, [](const auto& weak) { return weak.expired(); });
    network_->live.push_back(socket);
    return socket;
}

bool BeastWebSocketFactory::WaitForActivity(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(network_->readyMutex);
    return network_->activity.wait_for(lock, timeout, [&] { return !network_->ready.empty(); });
}

std::shared_ptr<void> BeastWebSocketFactory::HoldNetwork() {
    auto release = std::make_shared<std::promise<void>>();
    asio::post(network_->io, [released = release->get_future().share()] { released.wait(); });
    return {nullptr, [release](void*) { release->set_value(); }};
}

}  // namespace Norvale::Host

/*
 * Runs one socket through connect, receive and send as chains of completions, each of which starts
 * the next step. Received chunks are joined in `message_` and delivered when a message ends;
 * outgoing messages wait in a queue whose front is sent one frame at a time. While a receive or a
 * send is pending, the wrapper holds a reference to itself in `listening_` or `sending_`, and the
 * completion moves it out. `Disconnect` is the common end for a closed, failed or abandoned
 * connection, and the emptied `ws_` tells the other steps to stop.
 */
#include "game/socket/WebSocketWrapper.h"

#include "game/socket/Utf8.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/ApplicationQuit.h"
#include "platform_if/time/IFrameLoop.h"
#include "platform_if/websocket/WebSocketUri.h"

#include <algorithm>
#include <chrono>

namespace Norvale::Features::Gameplay::Infrastructure {
namespace {

constexpr auto KeepAliveInterval = std::chrono::seconds(20);

std::exception_ptr Reason(const char* message) {
    return std::make_exception_ptr(System::Exception(message));
}

// Needs a non-null error, as rethrowing null is undefined; the caller tests for that first.
bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Engine::OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

void RaiseUnhandled(std::exception_ptr error) {
    Platform::CurrentFrameLoop().ReportUnhandledError(std::move(error));
}

}  // namespace

// A bad address throws before anything is built. The quit subscription is made here rather than in
// the constructor because it needs the shared pointer, and it holds a weak one so that it does not
// keep the wrapper alive.
WebSocketWrapper::Ptr WebSocketWrapper::Create(const std::string& uri) {
    Engine::WebSocketUri::Parse(uri);
    Ptr wrapper(new WebSocketWrapper(uri));
    wrapper->quit_ = Reactive::OnApplicationQuitAsObservable().Subscribe(
        [weak = std::weak_ptr<WebSocketWrapper>(wrapper)](Reactive::Unit) {
            if (const auto self = weak.lock()) self->Disconnect(Reason("Application quit"));
        });
    return wrapper;
}

WebSocketWrapper::WebSocketWrapper(std::string uri)
    : uri_(std::move(uri)), cancellationToken_(cancellationTokenSource_.Token()) {
    message_.reserve(ReceiveChunkSize);
}

// Disposes the socket directly instead of calling `Disconnect`: `shared_from_this` no longer works
// in a destructor, so no disconnected callback runs here.
WebSocketWrapper::~WebSocketWrapper() {
    if (quit_) quit_->Dispose();
    if (ws_) ws_->Dispose();
}

WebSocketWrapper::Ptr WebSocketWrapper::OnConnect(std::function<void(WebSocketWrapper&)> callback) {
    onConnected_ = std::move(callback);
    return shared_from_this();
}

WebSocketWrapper::Ptr WebSocketWrapper::OnConnectionError(
    std::function<void(std::exception_ptr, WebSocketWrapper&)> callback) {
    onConnectionError_ = std::move(callback);
    return shared_from_this();
}

WebSocketWrapper::Ptr WebSocketWrapper::OnMessage(
    std::function<void(const std::string&, WebSocketWrapper&)> callback) {
    onMessageString_ = std::move(callback);
    return shared_from_this();
}

// Independent of the text callback: with both set, each message goes to both, bytes first.
WebSocketWrapper::Ptr WebSocketWrapper::OnMessage(
    std::function<void(const std::vector<std::uint8_t>&, WebSocketWrapper&)> callback) {
    onMessageBinary_ = std::move(callback);
    return shared_from_this();
}

WebSocketWrapper::Ptr WebSocketWrapper::OnDisconnect(
    std::function<void(WebSocketWrapper&, std::exception_ptr)> callback) {
    onDisconnected_ = std::move(callback);
    return shared_from_this();
}

WebSocketWrapper::Ptr WebSocketWrapper::OnNonCriticalError(
    std::function<void(WebSocketWrapper&, std::exception_ptr)> callback) {
    onNonCriticalError_ = std::move(callback);
    return shared_from_this();
}

void WebSocketWrapper::DetachCallbacks() {
    onConnected_ = nullptr;
    onConnectionError_ = nullptr;
    onMessageBinary_ = nullptr;
    onMessageString_ = nullptr;
    onDisconnected_ = nullptr;
    onNonCriticalError_ = nullptr;
}

Engine::WebSocketState WebSocketWrapper::State() const {
    return ws_ ? ws_->State() : Engine::WebSocketState::None;
}

WebSocketWrapper::Ptr WebSocketWrapper::Connect(const Headers& customHeaders) {
    auto self = shared_from_this();
    try {
        if (!ws_) {
            ws_ = Engine::WebSockets::Create();
            for (const auto& [name, value] : customHeaders) ws_->SetRequestHeader(name, value);
            ws_->SetKeepAliveInterval(KeepAliveInterval);
        }
        // The completion holds `self`, so the wrapper outlives a pending connect even if the
        // caller drops it.
        ws_->ConnectAsync(uri_, cancellationToken_,
                          [self](std::exception_ptr error) { self->OnConnected(error); });
    } catch (...) {
        // An exception thrown at once takes the same route as a failure reported later, so callers
        // handle just one.
        OnConnected(std::current_exception());
    }
    return self;
}

void WebSocketWrapper::OnConnected(std::exception_ptr error) {
    if (error) {
        // The socket may be missing here, if creating it threw or `Disconnect` took it meanwhile.
        // It is dropped before the callback, so a handler sees the state None and its `Disconnect`
        // does nothing.
        if (ws_) ws_->Dispose();
        ws_.reset();
        if (onConnectionError_) {
            onConnectionError_(error, *this);
        } else {
            RaiseUnhandled(error);
        }
        return;
    }
    // The handler may send or disconnect; after a disconnect `ReceiveNext` finds no socket and
    // listening never starts.
    if (onConnected_) onConnected_(*this);
    message_.clear();
    ReceiveNext();
}

void WebSocketWrapper::ReceiveNext() {
    if (!ws_) {
        listening_.reset();
        return;
    }
    if (ws_->State() != Engine::WebSocketState::Open) {
        // A socket that left Open without a Close frame or a failure still ends the connection.
        listening_.reset();
        Disconnect(Reason("Connection is not open."));
        return;
    }
    listening_ = shared_from_this();
    // Only `this` is captured, so a frame costs no allocation; `listening_` keeps it alive.
    ws_->ReceiveAsync(std::span<char>(buffer_), cancellationToken_,
                      [this](std::exception_ptr error, Engine::WebSocketReceiveResult result) {
                          OnFrame(error, result);
                      });
}

void WebSocketWrapper::OnFrame(std::exception_ptr error,
                               const Engine::WebSocketReceiveResult& result) {
    // Breaks the self-reference, yet keeps the wrapper alive to the end of this method even if a
    // callback drops the last outside pointer.
    const auto keep = std::move(listening_);
    if (error) {
        // After our own disconnect the cancelled receive also lands here; `ws_` is empty by then,
        // so nothing is reported twice.
        Disconnect(error);
        return;
    }
    if (result.MessageType == Engine::WebSocketMessageType::Close) {
        Disconnect(Reason("Socket closed"));
        return;
    }
    // A 2500-byte message that fills the buffer each time arrives as 1024 + 1024 + 452 bytes, and
    // only the last part ends it.
    message_.append(buffer_.data(), result.Count);
    if (result.EndOfMessage) {
        Deliver();
        message_.clear();
    }
    ReceiveNext();
}

// Bytes go first because `MakeValidUtf8` may change `message_` in place. Each handler has its own
// try, so one that throws neither stops the other nor ends the connection. The text is a reference
// to a buffer cleared afterwards, so a handler must copy what it keeps.
void WebSocketWrapper::Deliver() {
    if (onMessageBinary_) {
        try {
            onMessageBinary_(std::vector<std::uint8_t>(message_.begin(), message_.end()), *this);
        } catch (...) {
            ReportNonCritical(std::current_exception());
        }
    }
    if (onMessageString_) {
        try {
            MakeValidUtf8(message_);
            onMessageString_(message_, *this);
        } catch (...) {
            ReportNonCritical(std::current_exception());
        }
    }
}

void WebSocketWrapper::ReportNonCritical(std::exception_ptr error) {
    if (onNonCriticalError_) {
        onNonCriticalError_(*this, error);
    } else {
        RaiseUnhandled(error);
    }
}

WebSocketWrapper::Ptr WebSocketWrapper::Disconnect(std::exception_ptr reason) {
    auto self = shared_from_this();
    if (!ws_) return self;
    cancellationTokenSource_.Cancel();
    // Emptied before the callback runs, so a `Disconnect` from inside it returns at once and the
    // callback is not repeated.
    const auto socket = std::move(ws_);
    socket->Dispose();
    if (onDisconnected_) onDisconnected_(*this, reason);
    return self;
}

void WebSocketWrapper::SendMessage(const std::string& message, std::function<void()> onSent) {
    Enqueue({std::vector<char>(message.begin(), message.end()), std::move(onSent)});
}

void WebSocketWrapper::SendMessage(const std::vector<std::uint8_t>& data,
                                   std::function<void()> onSent) {
    Enqueue({std::vector<char>(data.begin(), data.end()), std::move(onSent)});
}

void WebSocketWrapper::Enqueue(Outgoing message) {
    outgoing_.push_back(std::move(message));
    // A frame is under way and its completion will reach this message; resetting `nextFrame_` now
    // would restart the front message.
    if (sending_) return;
    nextFrame_ = 0;
    SendNextFrame();
}

// Starts at most one frame and returns. It loops only past messages that finish without a pending
// send: failed ones and empty ones.
void WebSocketWrapper::SendNextFrame() {
    while (!outgoing_.empty()) {
        // A failure's handler may itself have sent, and so started the next frame.
        if (sending_) return;
        if (!ws_ || ws_->State() != Engine::WebSocketState::Open) {
            FailSend(Reason("Connection is not open."));
            continue;
        }
        const auto& bytes = outgoing_.front().bytes;
        if (bytes.empty()) {
            // Taken out first because `pop_front` destroys the entry, and popped before the call
            // because the handler may queue another message.
            const auto onSent = std::move(outgoing_.front().onSent);
            outgoing_.pop_front();
            if (onSent) onSent();
            continue;
        }
        // For 2500 bytes, frame 2 starts at 2048, takes 452 and is the last, since 2048 + 452 =
        // 2500.
        const std::size_t offset = nextFrame_ * SendChunkSize;
        const std::size_t count = std::min(SendChunkSize, bytes.size() - offset);
        const bool last = offset + count == bytes.size();
        // Serves as the busy flag as well as the self-reference. The front entry must stay in
        // place until the completion, since the frame points into its bytes; adding to the back of
        // a deque does not move it.
        sending_ = shared_from_this();
        try {
            ws_->SendAsync(std::span<const char>(bytes.data() + offset, count),
                           Engine::WebSocketMessageType::Text, last, cancellationToken_,
                           [this](std::exception_ptr error) { OnFrameSent(error); });
        } catch (...) {
            sending_.reset();
            FailSend(std::current_exception());
            continue;
        }
        return;
    }
}

void WebSocketWrapper::OnFrameSent(std::exception_ptr error) {
    const auto keep = std::move(sending_);
    const bool aborted = ws_ && ws_->State() == Engine::WebSocketState::Aborted;
    if (error && (cancellationToken_.IsCancellationRequested() || aborted) &&
        IsCancellation(error)) {
        // Our own disconnect, or the socket's abort, cancelled this send and every one queued
        // behind it: not a failure; the receive reports the end.
        outgoing_.clear();
        nextFrame_ = 0;
        return;
    }
    if (error) {
        // With 2500 bytes, 1024 and 2048 fall short and 3072 ends the message after frame 2. The
        // >= lets exactly 2048 bytes end after two frames, with no empty third.
        FailSend(error);
    } else if ((nextFrame_ + 1) * SendChunkSize >= outgoing_.front().bytes.size()) {
        const auto onSent = std::move(outgoing_.front().onSent);
        outgoing_.pop_front();
        nextFrame_ = 0;
        if (onSent) onSent();
    } else {
        ++nextFrame_;
    }
    // `onSent` or an error handler may already have started the next frame by sending; a second
    // start would put two sends in flight.
    if (!sending_) SendNextFrame();
}

// Drops only the front message, without running its `onSent`; those behind it are still tried,
// from their first frame.
void WebSocketWrapper::FailSend(std::exception_ptr error) {
    outgoing_.pop_front();
    nextFrame_ = 0;
    // The sender has long returned: the failure goes to the engine's error log.
    RaiseUnhandled(std::move(error));
}

}  // namespace Norvale::Features::Gameplay::Infrastructure

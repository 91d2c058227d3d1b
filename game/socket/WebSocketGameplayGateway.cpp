/*
 * Runs one race connection at a time over a web socket. Connect replaces any earlier socket,
 * attaches the callbacks, opens the connection and starts a watchdog that ticks once a second.
 * Incoming text is parsed and sent to the registered event handlers, and its arrival time is what
 * the watchdog measures against. When the socket reports a disconnect or a connection error, the
 * watchdog stops and the owner's disconnect callback gets the reason. Outgoing answers go through
 * a single send method.
 */
#include "game/socket/WebSocketGameplayGateway.h"

#include "app/di/DependencyManager.h"
#include "app/shared/clock/ServerClockService.h"
#include "app/shared/gateways/NorvAgentProvider.h"
#include "app/shared/values/NotSignedIn.h"
#include "game/race/Infrastructure/ClientMessages.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/runtime/TypeName.h"
#include "platform_if/rx/TimeSources.h"
#include "platform_if/time/IFrameLoop.h"
#include "toolkit/web/RequestLog.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace Norvale::Features::Gameplay::Infrastructure {
namespace {

using namespace Core::Domain::Events;

// Empty text counts as blank too. The unsigned char parameter matters because isspace is undefined
// for negative values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// Replaces an empty callback with one that does nothing, since calling an empty std::function
// throws.
template <class T>
std::function<void(const T&)> OrNothing(std::function<void(const T&)> callback) {
    return callback ? std::move(callback) : [](const T&) {};
}

// An error's message may quote what the server sent.
std::string LoggedMessage(const std::exception_ptr& error) {
    return Web::Client::RequestLog::EscapeControls(System::MessageOf(error));
}

// Passed to the message as a function, not as a value, so the clock service is looked up only when
// the time is asked for.
std::int64_t ServerNowMillis() {
    return Application::DependencyManager::Resolve<Application::ServerClockService>()
        ->NowInServerTimeMillis();
}

}  // namespace

// The handlers start as no-ops, so an event that comes before RegisterCallbacks is dropped.
WebSocketGameplayGateway::WebSocketGameplayGateway(
    std::shared_ptr<Application::ServerEndpoints> serverEndpoints,
    std::shared_ptr<Application::UserDetailsRepository> userDetailsRepository)
    : serverEndpoints_(std::move(serverEndpoints)),
      userDetailsRepository_(std::move(userDetailsRepository)),
      handlers_{[](const RoomStatusEvent&) {}, [](const CountdownEvent&) {},
                [](const NewQuestionEvent&) {}, [](const GameStatusEvent&) {},
                [](const SocketErrorEvent&) {}} {}

// The watchdog and the socket callbacks capture a raw `this`, so both must be cut off before the
// members go.
WebSocketGameplayGateway::~WebSocketGameplayGateway() {
    socketSubscriptions_->Dispose();
    CloseQuietly();
}

// Ends the connection without telling the owner: the callbacks are detached first, so this
// disconnect does not reach onDisconnect_. The wrapper stays in webSocket_, which means that a
// non-null pointer elsewhere shows only that Connect has made a socket, not that it is open.
void WebSocketGameplayGateway::CloseQuietly() {
    if (!webSocket_) return;
    webSocket_->DetachCallbacks();
    webSocket_->Disconnect(nullptr);
}

void WebSocketGameplayGateway::RegisterCallbacks(
    std::function<void(const RoomStatusEvent&)> onRoomStatus,
    std::function<void(const CountdownEvent&)> onCountdown,
    std::function<void(const NewQuestionEvent&)> onNewQuestion,
    std::function<void(const GameStatusEvent&)> onGameStatus,
    std::function<void(const SocketErrorEvent&)> onSocketError,
    std::function<void(std::exception_ptr)> onDisconnect,
    std::function<void(std::exception_ptr)> onNonCriticalError) {
    handlers_ = {OrNothing(std::move(onRoomStatus)), OrNothing(std::move(onCountdown)),
                 OrNothing(std::move(onNewQuestion)), OrNothing(std::move(onGameStatus)),
                 OrNothing(std::move(onSocketError))};
    onDisconnect_ = onDisconnect ? std::move(onDisconnect) : [](std::exception_ptr) {};
    onNonCriticalError_ =
        onNonCriticalError ? std::move(onNonCriticalError) : [](std::exception_ptr) {};
}

// Reads the clock of the same scheduler that drives the watchdog's ticks, so both follow one
// notion of time.
Reactive::TimePoint WebSocketGameplayGateway::Now() const {
    return Reactive::Schedulers::MainThread()->Now();
}

void WebSocketGameplayGateway::Connect() {
    // Account and address are read before anything is changed, so an exception from either leaves
    // an existing connection as it was.
    const auto account = Application::RequireSignedIn(userDetailsRepository_->Get());
    const std::string userId = account.UserId().ToString();
    const std::string address = "wss://" + serverEndpoints_->GetKestrundSocketEndpoint();

    // A still-open earlier connection would otherwise race on beside the new one, reaching
    // these callbacks and keeping its watchdog.
    CloseQuietly();
    socketSubscriptions_->Clear();
    webSocket_ = WebSocketWrapper::Create(address);

    Engine::ConsoleLog::Info("=== Connecting with id :" + userId + " to " + address);
    const WebSocketWrapper::Headers headers{
        {"Cookie", account.LoginCookie()},
        {"player-id", userId},
        {"tag", Engine::HostSettings::Get(Engine::HostSettings::GameTag)},
        {Application::NorvAgentProvider::TAG, Application::NorvAgentProvider::Get()},
        {"X-Accept-Version", "2"},
    };

    // Callbacks are attached before the socket is told to connect, so that an early event finds
    // them in place.
    webSocket_
        ->OnConnect([](WebSocketWrapper&) { Engine::ConsoleLog::Info("[Websocket Connected]"); })
        ->OnDisconnect([this](WebSocketWrapper&, std::exception_ptr reason) {
            Engine::ConsoleLog::Info("[Websocket Disconnected]");
            // Cleared before the owner is told: if its callback calls Connect again, clearing
            // afterwards would remove the new connection's watchdog.
            socketSubscriptions_->Clear();
            onDisconnect_(reason);
        })
        ->OnConnectionError([this](std::exception_ptr error, WebSocketWrapper&) {
            Engine::ConsoleLog::Info("[Websocket Connection error] " + LoggedMessage(error));
            // Nothing is left to watch over.
            socketSubscriptions_->Clear();
            onDisconnect_(error);
        })
        ->OnNonCriticalError([this](WebSocketWrapper&, std::exception_ptr error) {
            // Only passed on: the socket and its watchdog carry on.
            Engine::ConsoleLog::Info("[Websocket Non-critical error] " + LoggedMessage(error));
            onNonCriticalError_(error);
        })
        ->OnMessage([this](const std::string& text, WebSocketWrapper&) { OnText(text); });

    // Gives the server the full timeout for its first message. Without it, a reconnect would be
    // measured from the previous connection's last message and could time out on the first tick.
    lastReceivedMessage_ = Now();
    webSocket_->Connect(headers);
    socketSubscriptions_->Add(
        Reactive::Interval(std::chrono::seconds(1), Reactive::Schedulers::MainThread())
            .Subscribe([this](std::int64_t) { CheckTimeout(); }));
}

// Blank text is logged but neither parsed nor counted as received, so a server that sends nothing
// else still times out. The arrival time is set only after parsing, so text on which Deserialize
// throws does not count either.
void WebSocketGameplayGateway::OnText(const std::string& text) {
    Engine::ConsoleLog::Info("[Websocket Message] " +
                             Web::Client::RequestLog::EscapeControls(text));
    if (IsBlank(text)) return;
    const auto message = ServerMessage::Deserialize(text);
    lastReceivedMessage_ = Now();
    message.ToDomainObject(handlers_, ServerNowMillis);
}

void WebSocketGameplayGateway::CheckTimeout() {
    // The comparison lets a silence of exactly TimeoutSeconds pass. With one check a second, the
    // disconnect comes up to about a second after the limit is crossed.
    if (Now() - lastReceivedMessage_ <= std::chrono::seconds(TimeoutSeconds)) return;
    if (!webSocket_) return;
    // Goes through the socket with its callbacks attached, so the owner hears of the timeout, and
    // the ticks are stopped, through OnDisconnect.
    webSocket_->Disconnect(std::make_exception_ptr(System::Exception(
        "Timeout. Didn't receive any message for " + std::to_string(TimeoutSeconds) + " seconds")));
}

// Both arguments have the same type, so the compiler won't notice a swap: the answer comes first,
// then the question.
void WebSocketGameplayGateway::AnswerQuestion(std::int64_t selectedAnswer,
                                              std::int64_t questionId) {
    Send(ClientMessages::AnswerQuestion(selectedAnswer, questionId));
}

void WebSocketGameplayGateway::RightAnswer(std::int64_t questionId) {
    Send(ClientMessages::RightAnswer(questionId));
}

// Returns nothing, so a caller cannot tell from it whether the text went out.
void WebSocketGameplayGateway::Send(const std::string& text) {
    if (webSocket_) {
        webSocket_->SendMessage(text);
    } else {
        // What the wrapper does for a socket that is gone: the engine's error log, not the race.
        Platform::CurrentFrameLoop().ReportUnhandledError(
            std::make_exception_ptr(System::Exception("Connection is not open.")));
    }
    // Written when the send starts, whatever becomes of it.
    Engine::ConsoleLog::Info("[Websocket Message sent] " + text);
}

// Unlike CloseQuietly, this leaves the callbacks attached, so the reason can come back through
// OnDisconnect. Before the first Connect it does nothing.
void WebSocketGameplayGateway::Disconnect(std::exception_ptr reason) {
    if (webSocket_) webSocket_->Disconnect(reason);
}

}  // namespace Norvale::Features::Gameplay::Infrastructure

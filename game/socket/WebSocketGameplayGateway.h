#pragma once
// The race connection over a WebSocket: builds the address and the opening headers, sends the
// two client messages, decodes every received text into a server envelope and dispatches it to
// the race service's callbacks, and closes a connection that has been silent for more than 25 s.
// One gateway serves the whole application and makes a new wrapper for every Connect.
//
// - `WebSocketWrapper::Create(uri)->On...(...)->Connect(headers)`; `SendMessage(text, onSent)`
//   sends in 1024-byte frames after the messages before it and reports a failure to
//   `OnNonCriticalError`. `WebSocketGameplayGateway` (registry constructor `ServerEndpoints`,
//   `UserDetailsRepository`) reads the server clock from the registry's `ServerClockService`; its
//   watchdog runs on the main-thread scheduler's clock, so tests move it with the virtual clock.
// - `Inventory::Core::Services::CoinsRewardsService::RewardForTotalCorrectQuestions(n)` is 10 × n,
//   0 for a negative n; the host setting "applicationVersion" is the version in "Norv-Agent".

#include "app/di/Constructors.h"
#include "app/shared/account/UserDetailsRepository.h"
#include "app/shared/gateways/ServerEndpoints.h"
#include "game/race/Core/Services/GameplayGateway.h"
#include "game/race/Infrastructure/ServerMessage.h"
#include "game/socket/WebSocketWrapper.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Norvale::Features::Gameplay::Infrastructure {

class WebSocketGameplayGateway final : public Core::Services::GameplayGateway {
  public:
    static constexpr int TimeoutSeconds = 25;

    using Constructors = std::tuple<
        Application::Ctor<Application::ServerEndpoints, Application::UserDetailsRepository>>;

    // A question's time left is read from the registry's `ServerClockService` when it arrives.
    WebSocketGameplayGateway(
        std::shared_ptr<Application::ServerEndpoints> serverEndpoints,
        std::shared_ptr<Application::UserDetailsRepository> userDetailsRepository);
    ~WebSocketGameplayGateway() override;

    void RegisterCallbacks(
        std::function<void(const Core::Domain::Events::RoomStatusEvent&)> onRoomStatus,
        std::function<void(const Core::Domain::Events::CountdownEvent&)> onCountdown,
        std::function<void(const Core::Domain::Events::NewQuestionEvent&)> onNewQuestion,
        std::function<void(const Core::Domain::Events::GameStatusEvent&)> onGameStatus,
        std::function<void(const Core::Domain::Events::SocketErrorEvent&)> onSocketError,
        std::function<void(std::exception_ptr)> onDisconnect,
        std::function<void(std::exception_ptr)> onNonCriticalError) override;
    // Fails with "value is not present" when no account is stored. An earlier connection that is
    // still open is closed first, without reaching the callbacks.
    void Connect() override;
    void AnswerQuestion(std::int64_t selectedAnswer, std::int64_t questionId) override;
    void RightAnswer(std::int64_t questionId) override;
    void Disconnect(std::exception_ptr reason) override;

  private:
    void OnText(const std::string& text);
    void CheckTimeout();
    void Send(const std::string& text);
    Reactive::TimePoint Now() const;
    // Closes the current connection, if any, without telling this gateway's callbacks.
    void CloseQuietly();

    const std::shared_ptr<Application::ServerEndpoints> serverEndpoints_;
    const std::shared_ptr<Application::UserDetailsRepository> userDetailsRepository_;

    ServerMessageHandlers handlers_;
    std::function<void(std::exception_ptr)> onDisconnect_ = [](std::exception_ptr) {};
    std::function<void(std::exception_ptr)> onNonCriticalError_ = [](std::exception_ptr) {};

    WebSocketWrapper::Ptr webSocket_;
    const std::shared_ptr<Reactive::CompositeDisposable> socketSubscriptions_ =
        std::make_shared<Reactive::CompositeDisposable>();
    Reactive::TimePoint lastReceivedMessage_{};
};

}  // namespace Norvale::Features::Gameplay::Infrastructure

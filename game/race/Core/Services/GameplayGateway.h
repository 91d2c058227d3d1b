#pragma once
// The race service's view of the race connection: it registers what to do with each server
// message and with the connection's end, then connects, answers and disconnects.

#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "game/race/Core/Domain/Events/SocketErrorEvent.h"

#include <cstdint>
#include <exception>
#include <functional>

namespace Norvale::Features::Gameplay::Core::Services {

class GameplayGateway {
  public:
    virtual ~GameplayGateway() = default;

    // Replaces the earlier callbacks. `onDisconnect` gets the reason, null for none.
    virtual void RegisterCallbacks(
        std::function<void(const Domain::Events::RoomStatusEvent&)> onRoomStatus,
        std::function<void(const Domain::Events::CountdownEvent&)> onCountdown,
        std::function<void(const Domain::Events::NewQuestionEvent&)> onNewQuestion,
        std::function<void(const Domain::Events::GameStatusEvent&)> onGameStatus,
        std::function<void(const Domain::Events::SocketErrorEvent&)> onSocketError,
        std::function<void(std::exception_ptr)> onDisconnect,
        std::function<void(std::exception_ptr)> onNonCriticalError) = 0;
    // Opens a new race connection; returns at once, the outcome arrives through the callbacks.
    virtual void Connect() = 0;
    virtual void AnswerQuestion(std::int64_t selectedAnswer, std::int64_t questionId) = 0;
    virtual void RightAnswer(std::int64_t questionId) = 0;
    // Closes the current connection; `reason` may be null.
    virtual void Disconnect(std::exception_ptr reason) = 0;
};

}  // namespace Norvale::Features::Gameplay::Core::Services

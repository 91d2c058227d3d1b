#pragma once
// The envelope of every server message of the race, {"connection_id", "type", "data"}, and its
// dispatch to the race's callbacks once the type is known.
//
//   auto message = ServerMessage::Deserialize(text);       // fails on text that is no envelope
//   message.ToDomainObject({.onRoomStatus = ..., ...}, serverNowMillis);
//
// - Race values and events live in `Norvale::Features::Gameplay::Core::Domain` (and `::Events`),
//   `GameResult` in `...::Core::Actions`, the gateway interface in `...::Core::Services`; they are
//   JSON records (camelCase), so publish them on the application bus as they are. The wire is
//   `Norvale::Features::Gameplay::Infrastructure`: `ServerMessage::Deserialize(text)` then
//   `ToDomainObject(handlers, serverNowMillis)`; decoding failures are `System::FormatException`s.
//   `ClientMessages::AnswerQuestion` / `RightAnswer` give the two compact client texts.

#include "core/json/JsonValue.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "game/race/Core/Domain/Events/SocketErrorEvent.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Norvale::Features::Gameplay::Infrastructure {

// The race service's callbacks, one per kind of message that reaches it.
struct ServerMessageHandlers {
    std::function<void(const Core::Domain::Events::RoomStatusEvent&)> onRoomStatus;
    std::function<void(const Core::Domain::Events::CountdownEvent&)> onCountdown;
    std::function<void(const Core::Domain::Events::NewQuestionEvent&)> onNewQuestion;
    std::function<void(const Core::Domain::Events::GameStatusEvent&)> onGameStatus;
    std::function<void(const Core::Domain::Events::SocketErrorEvent&)> onSocketError;
};

class ServerMessage {
  public:
    // No race holds more players, and no other list of a race message comes near it: a longer
    // list is refused while it is read, so a message costs memory in proportion to what a race
    // can show, whatever its size.
    static constexpr std::size_t MaxListLength = 100;

    // Members matched by name (exactly, then ignoring case); absent ones are zero, empty or
    // absent. Throws Json::JsonReaderException for text that is not a JSON object or that holds a
    // list longer than MaxListLength, and Json::JsonSerializationException for a member of the
    // wrong kind ("data" not an object).
    static ServerMessage Deserialize(std::string_view json);

    // Decodes the data for the type and calls exactly one handler, or none (GAME_FINISHED, and an
    // unknown type, which is logged as an error). `serverNowMillis` is read only for a question.
    // Throws what decoding the data throws; then no handler is called.
    void ToDomainObject(const ServerMessageHandlers& handlers,
                        const std::function<std::int64_t()>& serverNowMillis) const;

    std::int64_t connectionId = 0;
    std::string type;
    // Null when the message has no data.
    Json::JsonValue data;
};

}  // namespace Norvale::Features::Gameplay::Infrastructure

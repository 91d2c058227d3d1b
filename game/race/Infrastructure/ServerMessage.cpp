#include "game/race/Infrastructure/ServerMessage.h"

#include "core/json/JsonCodec.h"
#include "core/json/JsonExceptions.h"
#include "core/json/JsonText.h"
#include "game/race/Infrastructure/MessageType.h"
#include "game/race/Infrastructure/ServerMessages/GameStatusDTO.h"
#include "game/race/Infrastructure/ServerMessages/NewQuestionDTO.h"
#include "game/race/Infrastructure/ServerMessages/RoomStatusDTO.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/AsciiCase.h"
#include "toolkit/web/RequestLog.h"

namespace Norvale::Features::Gameplay::Infrastructure {
namespace {

using namespace ServerMessages;
using Json::JsonKind;
using Json::JsonValue;

// An exact match wins even when it stands later: with "TYPE" before "type", the value of "type" is
// used. Null means that no member matches. The pointer refers into the object, so it must not
// outlive it.
const JsonValue* Member(const Json::JsonObjectNode& object, std::string_view name) {
    if (const JsonValue* exact = object.Find(name)) return exact;
    for (const auto& [key, value] : object.Members()) {
        if (System::Text::EqualsIgnoreCase(key, name)) return &value;
    }
    return nullptr;
}

// Only null data fails here. An empty object passes, and its missing members are found when the
// record is converted.
const JsonValue& RequiredData(const ServerMessage& message) {
    if (message.data.IsNull()) {
        throw Json::JsonSerializationException("The " + message.type + " message has no data");
    }
    return message.data;
}

// A JSON string gives its characters, a JSON integer its decimal digits.
std::string ErrorCode(const JsonValue& data) {
    const JsonValue* code = Member(*data.AsObject(), "code");
    // A code of null counts as missing. Both fail, unlike an ERROR message without any data, which
    // is dispatched with an empty code.
    if (code == nullptr || code->IsNull()) {
        throw Json::JsonSerializationException("The ERROR message's data has no code");
    }
    switch (code->Kind()) {
        case JsonKind::String:
            return code->AsString();
        case JsonKind::Integer:
            return std::to_string(code->AsInteger());
        case JsonKind::Unsigned:
            return std::to_string(code->AsUnsigned());
        default:
            throw Json::JsonSerializationException("The ERROR message's code is " +
                                                   std::string(Json::KindName(code->Kind())));
    }
}

}  // namespace

ServerMessage ServerMessage::Deserialize(std::string_view json) {
    // Stays alive to the end of the function because object and the pointers from Member refer
    // into it.
    const JsonValue root =
        Json::ParseText(json, Json::RootKind::Object, {.MaxArrayElements = MaxListLength});
    const auto& object = *root.AsObject();
    ServerMessage message;
    if (const JsonValue* id = Member(object, "connection_id")) {
        message.connectionId = Json::Decode<std::int64_t>(*id);
    }
    if (const JsonValue* type = Member(object, "type")) {
        message.type = Json::Decode<std::string>(*type);
    }
    // Null data is treated like absent data, so later code has one case to test:
    // message.data.IsNull().
    if (const JsonValue* data = Member(object, "data"); data != nullptr && !data->IsNull()) {
        if (data->Kind() != JsonKind::Object) {
            throw Json::JsonSerializationException("The message's data is " +
                                                   std::string(Json::KindName(data->Kind())) +
                                                   ", not an object");
        }
        message.data = *data;
    }
    return message;
}

void ServerMessage::ToDomainObject(const ServerMessageHandlers& handlers,
                                   const std::function<std::int64_t()>& serverNowMillis) const {
    // Types are compared exactly, although member names may differ in case: "room_status" ends in
    // the last branch.
    if (type == MessageType::ROOM_STATUS) {
        const auto event = Json::Decode<RoomStatusDTO>(RequiredData(*this)).ToDomainEvent();
        // An unset handler is skipped, but only after decoding, so bad data throws either way.
        if (handlers.onRoomStatus) handlers.onRoomStatus(event);
    } else if (type == MessageType::COUNTDOWN) {
        // RequiredData is left out here, so a COUNTDOWN without data is valid.
        const auto event = CountdownDTO{}.ToDomainEvent();
        if (handlers.onCountdown) handlers.onCountdown(event);
    } else if (type == MessageType::NEW_QUESTION) {
        const auto dto = Json::Decode<NewQuestionDTO>(RequiredData(*this));
        const auto event = dto.ToDomainEvent(connectionId, serverNowMillis());
        if (handlers.onNewQuestion) handlers.onNewQuestion(event);
    } else if (type == MessageType::GAME_STATUS) {
        const auto event =
            Json::Decode<GameStatusDTO>(RequiredData(*this)).ToDomainEvent(connectionId);
        if (handlers.onGameStatus) handlers.onGameStatus(event);
    } else if (type == MessageType::GAME_FINISHED) {
        // Known but without effect; the branch keeps this type out of the error log below.
        return;
    } else if (type == MessageType::ERROR) {
        const Core::Domain::Events::SocketErrorEvent event(data.IsNull() ? "" : ErrorCode(data));
        if (handlers.onSocketError) handlers.onSocketError(event);
    } else {
        // The type is text from the wire, so its control characters are escaped before it goes
        // into a log line.
        Engine::ConsoleLog::Error("Unknown server message: " +
                                  Web::Client::RequestLog::EscapeControls(type));
    }
}

}  // namespace Norvale::Features::Gameplay::Infrastructure

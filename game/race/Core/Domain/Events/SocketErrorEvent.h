#pragma once
// An ERROR message of the race server: its code and what the code means. Handed to the race
// service, never published on the bus.

#include "core/json/JsonRecord.h"

#include <string>

namespace Norvale::Features::Gameplay::Core::Domain::Events {

struct SocketErrorEvent {
    static constexpr const char* Topic = "SocketError";

    SocketErrorEvent() = default;
    explicit SocketErrorEvent(std::string errorCode) : ErrorCode(std::move(errorCode)) {}

    // The meaning of the code, compared as exact text; "Unknown" for a code the game does not
    // know.
    const std::string& GetErrorMeaning() const;

    // Empty when the message had no data.
    std::string ErrorCode;
};
NORVALE_JSON_RECORD(SocketErrorEvent, ErrorCode)

}  // namespace Norvale::Features::Gameplay::Core::Domain::Events

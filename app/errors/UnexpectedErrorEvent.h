#pragma once
// The payload of "UnhandledErrorEvent": what one reported error (or one error message of the
// engine's log) was.
//
//   bus->Get<UnexpectedErrorEvent>().Subscribe([](const auto& e) {...});

#include "app/shared/errors/ExceptionType.h"
#include "core/json/JsonRecord.h"

#include <cstdint>
#include <string>

namespace Norvale::Application::Errors {

struct UnexpectedErrorEvent {
    static constexpr const char* Topic = "UnhandledErrorEvent";

    ExceptionType Type = ExceptionType::Application;
    // The error's full text form; the log message for an engine log error.
    std::string Message;
    std::string StackTrace;
    bool PopupDisplayed = false;
    // The status and body of an HTTP error; 0 and "" otherwise.
    std::int32_t HttpCode = 0;
    std::string HttpBody;

    bool operator==(const UnexpectedErrorEvent&) const = default;
};
NORVALE_JSON_RECORD(UnexpectedErrorEvent, Type, Message, StackTrace, PopupDisplayed, HttpCode,
                    HttpBody)

}  // namespace Norvale::Application::Errors

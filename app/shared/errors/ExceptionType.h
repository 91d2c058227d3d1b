#pragma once

#include <cstdint>
#include <string>

namespace Norvale::Application::Errors {

// The kind of failure a report is about; it travels as its number.
enum class ExceptionType : std::int32_t { Websocket = 0, Http = 1, Application = 2 };

// "Websocket", "Http" or "Application"; the number for any other value.
std::string ToString(ExceptionType type);

}  // namespace Norvale::Application::Errors

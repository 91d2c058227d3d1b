/*
 * Names a failure kind through a switch without a default, so a value cast from an unlisted
 * number, such as 7, drops past it and comes back as its digits, "7".
 */
#include "app/shared/errors/ExceptionType.h"

namespace Norvale::Application::Errors {

std::string ToString(ExceptionType type) {
    switch (type) {
        case ExceptionType::Websocket:
            return "Websocket";
        case ExceptionType::Http:
            return "Http";
        case ExceptionType::Application:
            return "Application";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Norvale::Application::Errors

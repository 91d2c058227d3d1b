#pragma once
// A WebSocket address taken apart: "wss://host:port/path?query".
//
//   auto uri = Engine::WebSocketUri::Parse("wss://127.0.0.1:8443/race");
//   uri.Host;  // "127.0.0.1"; uri.Port: 8443; uri.Target: "/race"; uri.Secure: true

#include "platform_if/runtime/Exceptions.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class UriFormatException : public System::FormatException {
  public:
    using FormatException::FormatException;
};

struct WebSocketUri {
    bool Secure = true;
    // Without brackets for an IPv6 literal.
    std::string Host;
    std::uint16_t Port = 443;
    // Path and query; "/" when the address has neither.
    std::string Target = "/";

    // Throws UriFormatException for an address that is not "ws://" or "wss://" followed by a
    // host, an optional port from 1 to 65535 and an optional path.
    static WebSocketUri Parse(std::string_view text);
};

}  // namespace Engine

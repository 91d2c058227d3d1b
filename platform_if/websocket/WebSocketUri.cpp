/*
 * Splits a WebSocket address into scheme, host, port and request target. Parse strips the scheme,
 * cuts the rest at the first slash or question mark, then divides the front part into host and
 * port. Every rejection goes through Invalid, which throws, so a caller gets either a complete
 * result or an exception.
 */
#include "platform_if/websocket/WebSocketUri.h"

#include <charconv>

namespace Engine {
namespace {

[[noreturn]] void Invalid(std::string_view text) {
    throw UriFormatException("Invalid URI: " + std::string(text));
}

bool IsHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_';
}

}  // namespace

WebSocketUri WebSocketUri::Parse(std::string_view text) {
    WebSocketUri uri;
    std::string_view rest;
    if (text.starts_with("wss://")) {
        rest = text.substr(6);
    } else if (text.starts_with("ws://")) {
        uri.Secure = false;
        uri.Port = 80;
        rest = text.substr(5);
    } else {
        Invalid(text);
    }
    const auto slash = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, slash);
    if (slash != std::string_view::npos) {
        const std::string_view target = rest.substr(slash);
        uri.Target.clear();
        if (target.front() == '?') uri.Target.push_back('/');
        uri.Target.append(target);
    }
    std::string_view portText;
    if (authority.starts_with('[')) {
        // An IPv6 literal contains colons itself, so the port is looked for only after the closing
        // bracket.
        const auto close = authority.find(']');
        if (close == std::string_view::npos) Invalid(text);
        uri.Host = std::string(authority.substr(1, close - 1));
        const auto after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') Invalid(text);
            portText = after.substr(1);
            if (portText.empty()) Invalid(text);
        }
    } else {
        const auto colon = authority.find(':');
        uri.Host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) Invalid(text);
        }
        for (const char c : uri.Host) {
            if (!IsHostCharacter(c)) Invalid(text);
        }
    }
    if (uri.Host.empty()) Invalid(text);
    if (!portText.empty()) {
        unsigned port = 0;
        const auto [end, error] =
            std::from_chars(portText.data(), portText.data() + portText.size(), port);
        // The end check refuses trailing characters, as in "8x", and the range check must come
        // before the cast, which would otherwise turn 65536 into 0.
        if (error != std::errc() || end != portText.data() + portText.size() || port == 0 ||
            port > 65535) {
            Invalid(text);
        }
        uri.Port = static_cast<std::uint16_t>(port);
    }
    for (const char c : uri.Target) {
        // Spaces and control characters are refused, so a line break cannot get into the target.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) Invalid(text);
    }
    return uri;
}

}  // namespace Engine

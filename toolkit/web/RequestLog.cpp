#include "toolkit/web/RequestLog.h"

#include "platform_if/http/HttpHeader.h"

#include <algorithm>
#include <array>

namespace Norvale::Web::Client::RequestLog {

bool IsCredentialHeader(std::string_view name) {
    static constexpr std::array<std::string_view, 4> Credentials{
        "Cookie", "Set-Cookie", "Authorization", "Proxy-Authorization"};
    for (const auto credential : Credentials) {
        if (Engine::HeaderNameEquals(name, credential)) return true;
    }
    return false;
}

std::string EscapeControls(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            escaped += "\\r";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (byte < 0x20 || byte == 0x7F) {
            escaped += "\\x";
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0x0F];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string RedactUserInfo(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return std::string(url);
    const auto authority = scheme + 3;
    const auto authorityEnd = std::min(url.find_first_of("/?#", authority), url.size());
    const auto at = url.rfind('@', authorityEnd == 0 ? 0 : authorityEnd - 1);
    if (at == std::string_view::npos || at < authority) return std::string(url);
    return std::string(url.substr(0, authority)) + "<redacted>" + std::string(url.substr(at));
}

std::string RequestLine(Methods::HttpMethod method, const std::string& absoluteUrl,
                        const TextMap& headers, const Functional::Maybe::Maybe<std::string>& body) {
    std::string line =
        Methods::ToString(method) + " => " + EscapeControls(RedactUserInfo(absoluteUrl));
    if (!headers.Empty()) {
        line += "\nHeaders | ";
        bool first = true;
        for (const auto& [name, value] : headers) {
            if (!first) line += ", ";
            first = false;
            line += EscapeControls(name);
            line += " : ";
            line += IsCredentialHeader(name) ? std::string("<redacted>") : EscapeControls(value);
        }
    }
    if (body.HasValue() && !body.Value().empty()) {
        line += "\nPayload | ";
        line += EscapeControls(body.Value());
    }
    return line;
}

std::string ResponseLine(std::int32_t statusCode,
                         const Functional::Maybe::Maybe<std::string>& body) {
    return "Response: " + std::to_string(statusCode) +
           "\nBody: " + (body.HasValue() ? EscapeControls(body.Value()) : std::string());
}

std::string TransportFailureLine(const std::string& url) {
    return "Could not get response from: " + EscapeControls(RedactUserInfo(url)) +
           " . Verify that is the correct url.";
}

}  // namespace Norvale::Web::Client::RequestLog

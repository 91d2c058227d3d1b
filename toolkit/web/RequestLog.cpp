#include "toolkit/web/RequestLog.h"

#include "platform_if/http/HttpHeader.h"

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

std::string RequestLine(Methods::HttpMethod method, const std::string& absoluteUrl,
                        const TextMap& headers, const Functional::Maybe::Maybe<std::string>& body) {
    std::string line = Methods::ToString(method) + " => " + absoluteUrl;
    if (!headers.Empty()) {
        line += "\nHeaders | ";
        bool first = true;
        for (const auto& [name, value] : headers) {
            if (!first) line += ", ";
            first = false;
            line += name;
            line += " : ";
            line += IsCredentialHeader(name) ? std::string("<redacted>") : value;
        }
    }
    if (body.HasValue() && !body.Value().empty()) {
        line += "\nPayload | ";
        line += body.Value();
    }
    return line;
}

std::string ResponseLine(std::int32_t statusCode,
                         const Functional::Maybe::Maybe<std::string>& body) {
    return "Response: " + std::to_string(statusCode) +
           "\nBody: " + (body.HasValue() ? body.Value() : std::string());
}

std::string TransportFailureLine(const std::string& url) {
    return "Could not get response from: " + url + " . Verify that is the correct url.";
}

}  // namespace Norvale::Web::Client::RequestLog

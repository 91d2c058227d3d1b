/*
 * Builds the text the web client logs for a request, a response or a transport failure, keeping
 * credentials and forged line breaks out of it. Secrets are hidden in two ways: by value, using
 * what SecretValuesOf collects from the request's headers, and by header name, wherever a text
 * shows a credential header with its value. LoggedText fixes the order: redact first, then escape,
 * since redaction needs the raw values and the real line ends.
 */
#include "toolkit/web/RequestLog.h"

#include "platform_if/http/HttpHeader.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Norvale::Web::Client::RequestLog {

namespace {

constexpr std::array<std::string_view, 4> Credentials{"Cookie", "Set-Cookie", "Authorization",
                                                      "Proxy-Authorization"};
constexpr std::string_view Redacted = "<redacted>";

bool IsNameCharacter(char c) {
    // The cast is needed because isalnum is undefined for negative values, which a char of a UTF-8
    // sequence can have.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
}

// The length of the credential name that starts at `at` as a whole word, 0 when none does.
std::size_t CredentialNameAt(std::string_view text, std::size_t at) {
    // Whole words only: "Cookies" and "X-Cookie" do not count. Within "Set-Cookie" the hyphen
    // blocks a match at "Cookie", so the name is found from its S.
    if (at > 0 && IsNameCharacter(text[at - 1])) return 0;
    for (const auto credential : Credentials) {
        const auto end = at + credential.size();
        if (end > text.size() ||
            !Engine::HeaderNameEquals(text.substr(at, credential.size()), credential)) {
            continue;
        }
        if (end < text.size() && IsNameCharacter(text[end])) continue;
        return credential.size();
    }
    return 0;
}

// Where the value that starts at `start` ends: before its closing quote (`quote`: a quote, or a
// backslash and a quote inside quoted JSON), or at the end of the line when it is unquoted or
// its quote is not closed on that line.
std::size_t ValueEnd(std::string_view text, std::size_t start, std::string_view quote) {
    const auto lineEnd = std::min(text.find_first_of("\r\n", start), text.size());
    if (quote.empty()) return lineEnd;
    for (auto at = text.find(quote, start); at != std::string_view::npos && at < lineEnd;
         at = text.find(quote, at + 1)) {
        // A one-character quote after a backslash is part of the value and is passed over. The
        // two-character form brings its own backslash and ends the value at the first hit.
        if (quote.size() > 1 || at == start || text[at - 1] != '\\') return at;
    }
    return lineEnd;
}

}  // namespace

bool IsCredentialHeader(std::string_view name) {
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
            // Writes a backslash and an n in place of the break, so logged text cannot begin a
            // line of its own.
            escaped += "\\n";
        } else if (byte < 0x20 || byte == 0x7F) {
            // Two hex digits, high half first: byte 0x1B becomes \x1B. Bytes from 0x80 up pass
            // unchanged, which keeps UTF-8 text readable.
            escaped += "\\x";
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0x0F];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// Finds a credential name, then a colon or equals sign, then hides the value: "Cookie: a=1"
// becomes "Cookie: <redacted>", and {"Cookie":"a=1"} keeps its quotes around the placeholder. Text
// between hits is copied as it is, with copied marking how far that has gone.
std::string RedactCredentials(std::string_view text) {
    std::string redacted;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto nameLength = CredentialNameAt(text, at);
        if (nameLength == 0) continue;
        // Steps over the quote, escaped or not, that closes a JSON key, so that the separator
        // behind it is found.
        auto cursor = text.find_first_not_of(" \t\"'\\", at + nameLength);
        if (cursor == std::string_view::npos || (text[cursor] != ':' && text[cursor] != '=')) {
            continue;
        }
        cursor = std::min(text.find_first_not_of(" \t", cursor + 1), text.size());
        std::string_view quote;
        if (text.substr(cursor, 2) == "\\\"") {
            quote = "\\\"";
        } else if (cursor < text.size() && (text[cursor] == '"' || text[cursor] == '\'')) {
            quote = text.substr(cursor, 1);
        }
        const auto start = cursor + quote.size();
        const auto end = ValueEnd(text, start, quote);
        if (end > start) {
            redacted.append(text.substr(copied, start - copied));
            redacted.append(Redacted);
            copied = end;
        }
        // Continues right behind the value once the loop adds one, and does not go back before the
        // name.
        at = std::max(at, end == 0 ? 0 : end - 1);
    }
    redacted.append(text.substr(copied));
    return redacted;
}

std::string RedactUserInfo(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return std::string(url);
    const auto authority = scheme + 3;
    const auto authorityEnd = std::min(url.find_first_of("/?#", authority), url.size());
    // Takes the last @ before the path, query or fragment, so a password that itself contains @ is
    // covered in full. An @ further on in the URL is left alone.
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
    // A missing body and an empty one both leave the payload line out.
    if (body.HasValue() && !body.Value().empty()) {
        line += "\nPayload | ";
        line += EscapeControls(RedactValues(body.Value(), SecretValuesOf(headers)));
    }
    return line;
}

std::vector<std::string> SecretValuesOf(const TextMap& headers) {
    constexpr std::size_t ShortestCookieSecret = 8;
    std::vector<std::string> secrets;
    for (const auto& [name, value] : headers) {
        if (!IsCredentialHeader(name) || value.empty()) continue;
        // The whole header value comes first; for Cookie, each cookie's value is added on its own,
        // as a page may quote it without its name. From "sid=abcdefgh; a=1" come the full text and
        // "abcdefgh". The "1" is too short: hiding it would blank every 1 in the logged text.
        secrets.push_back(value);
        if (!Engine::HeaderNameEquals(name, "Cookie")) continue;
        std::string_view rest = value;
        while (!rest.empty()) {
            const auto end = std::min(rest.find(';'), rest.size());
            const auto pair = rest.substr(0, end);
            if (const auto equals = pair.find('='); equals != std::string_view::npos) {
                const auto cookie = pair.substr(equals + 1);
                if (cookie.size() >= ShortestCookieSecret) secrets.emplace_back(cookie);
            }
            // The last pair needs its own branch, because substr throws for a position past the
            // end.
            rest = end == rest.size() ? std::string_view() : rest.substr(end + 1);
        }
    }
    return secrets;
}

std::string RedactValues(std::string_view text, const std::vector<std::string>& secrets) {
    std::string redacted(text);
    // Longest first, so that a cookie inside its header's value never leaves the rest behind.
    std::vector<std::string_view> ordered(secrets.begin(), secrets.end());
    std::sort(ordered.begin(), ordered.end(),
              [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    for (const auto secret : ordered) {
        // An empty secret would match at every position, and the loop below would never end.
        if (secret.empty()) continue;
        for (auto at = redacted.find(secret); at != std::string::npos;
             at = redacted.find(secret, at + Redacted.size())) {
            redacted.replace(at, secret.size(), Redacted);
        }
    }
    return redacted;
}

std::string LoggedText(std::string_view text, const std::vector<std::string>& secrets) {
    // Escaping earlier would remove the line ends at which RedactCredentials stops, and an
    // unquoted value would then swallow the rest of the text.
    return EscapeControls(RedactCredentials(RedactValues(text, secrets)));
}

std::string ResponseLine(std::int32_t statusCode, const Functional::Maybe::Maybe<std::string>& body,
                         const std::vector<std::string>& secrets) {
    return "Response: " + std::to_string(statusCode) +
           "\nBody: " + (body.HasValue() ? LoggedText(body.Value(), secrets) : std::string());
}

std::string TransportFailureLine(const std::string& url) {
    return "Could not get response from: " + EscapeControls(RedactUserInfo(url)) +
           " . Verify that is the correct url.";
}

}  // namespace Norvale::Web::Client::RequestLog

/*
 * Keeps a table of handlers by method and path pattern and passes each request to the first one
 * that fits. Patterns and request paths are cut into segments by the same function, then compared
 * one by one, with the named segments collected for the handler. A request that fits no route gets
 * a 404 in plain text.
 */
#include "apps/test-backend/Routes.h"

#include "platform_if/runtime/AsciiCase.h"

namespace Norvale::TestBackend {
namespace {

// Empty segments are left out, so "/a//b/" and "a/b" both give "a" and "b", and "/" gives none.
std::vector<std::string> Segments(std::string_view path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        const auto end = slash == std::string_view::npos ? path.size() : slash;
        if (end > start) segments.emplace_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return segments;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// "%2F" becomes "/", from 2 * 16 + 15 = 47. A "%" without two hex digits after it is kept as it
// is, and "+" is not turned into a space.
std::string PercentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                decoded.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        decoded.push_back(text[i]);
    }
    return decoded;
}

// Names are compared exactly, unlike header names, and the first of several equal ones wins.
std::optional<std::string> Request::QueryValue(const std::string& key) const {
    for (const auto& [name, value] : query) {
        if (name == key) return value;
    }
    return std::nullopt;
}

std::optional<std::string> Request::HeaderValue(const std::string& name) const {
    for (const auto& header : headers) {
        if (System::Text::EqualsIgnoreCase(header.name, name)) return header.value;
    }
    return std::nullopt;
}

Response Response::Json(int status, std::string body) {
    return Response{status, {{"Content-Type", "application/json"}}, std::move(body)};
}

Response Response::Text(int status, std::string body) {
    return Response{status, {{"Content-Type", "text/plain; charset=utf-8"}}, std::move(body)};
}

Routes& Routes::Instance() {
    static Routes routes;
    return routes;
}

// The order of calls matters: Dispatch() takes the first match, so a specific pattern must be
// added before a wider one that also covers it.
void Routes::Add(std::string method, const std::string& pattern, Handler handler) {
    routes_.push_back(Route{std::move(method), Segments(pattern), std::move(handler)});
}

Response Routes::Dispatch(Request request) const {
    // Split as sent, then decoded segment by segment, so an encoded "/" stays inside its segment.
    std::vector<std::string> segments;
    if (request.target.empty()) {
        // Without a raw target the path is used as given, with no decoding.
        segments = Segments(request.path);
    } else {
        segments = Segments(std::string_view(request.target).substr(0, request.target.find('?')));
        for (auto& segment : segments) segment = PercentDecode(segment);
    }
    for (const auto& route : routes_) {
        if (route.method != "*" && route.method != request.method) continue;
        // Fresh for each route, so names captured by a route that failed halfway do not reach the
        // next.
        std::map<std::string, std::string> params;
        bool matches = true;
        std::size_t i = 0;
        for (; i < route.segments.size() && matches; ++i) {
            const auto& pattern = route.segments[i];
            if (pattern == "*" && i + 1 == route.segments.size()) {
                i = segments.size();
                break;
            }
            if (i < segments.size() && pattern.starts_with(':')) {
                params[pattern.substr(1)] = segments[i];
            } else {
                matches = i < segments.size() && pattern == segments[i];
            }
        }
        // Refuses requests longer than the pattern: for "/a/:id" and "/a/1/x" the loop ends with i
        // at 2 against 3 segments.
        if (!matches || i != segments.size()) continue;
        request.pathParams = std::move(params);
        return route.handler(request);
    }
    return Response::Text(404, "no route for " + request.method + " " + request.path);
}

}  // namespace Norvale::TestBackend

#pragma once
// What one exchange asks of the platform's HTTP client.

#include "platform_if/http/HttpHeader.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Engine {

struct HttpRequestOptions {
    // "GET", "POST", "PUT" or "DELETE".
    std::string method = "GET";
    std::string url{};
    // Sent in this order; the client adds none of its own beyond what HTTP/1.1 needs.
    HttpHeaders headers{};
    // The raw upload body; absent means the request carries none (a POST then sends
    // "Content-Length: 0"). GET and DELETE never send one.
    std::optional<std::string> body{};
    // Whole seconds for the whole exchange; 0 means no limit.
    int timeoutSeconds = 10;
    // Whether a body may wait for "100 Continue" before it is sent.
    bool useHttpContinue = false;
    // The most body bytes the answer may have, for an exchange whose answer is known to be small;
    // 0 leaves it to the client's own limit, which also holds when it is lower.
    std::size_t maxResponseBytes = 0;
};

}  // namespace Engine

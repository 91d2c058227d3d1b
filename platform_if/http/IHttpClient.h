#pragma once
// The platform's HTTP client. Every call is made on the main thread; the frame loop calls Poll
// once per frame, which moves every exchange in flight forward without blocking.

#include "platform_if/http/HttpRequestOptions.h"
#include "platform_if/http/IHttpRequest.h"

#include <chrono>
#include <memory>

namespace Engine {

class IHttpClient {
  public:
    virtual ~IHttpClient() = default;

    // Throws System::ArgumentException for a request that cannot be sent as given (a header
    // name or value holding a line break, an unknown method).
    virtual std::shared_ptr<IHttpRequest> Create(HttpRequestOptions options) = 0;

    // Moves every started exchange forward; never blocks.
    virtual void Poll() = 0;

    // Blocks until some exchange has network activity or `timeout` elapses; for loops that have
    // nothing else to do between polls (tests, tools).
    virtual void WaitForActivity(std::chrono::milliseconds timeout) = 0;
};

}  // namespace Engine

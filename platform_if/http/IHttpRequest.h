#pragma once
// One exchange of the platform's HTTP client. It lives on the main thread: started there, its
// progress made by the client's Poll, read there once IsDone. Destroying the handle aborts an
// exchange still in flight and releases its buffers.

#include "platform_if/http/HttpHeader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class IHttpRequest {
  public:
    virtual ~IHttpRequest() = default;

    // Hands the exchange to the client; a second call does nothing.
    virtual void Start() = 0;
    virtual bool IsDone() const = 0;

    // The exchange itself failed (no connection, name lookup, TLS, time-out, dropped answer).
    virtual bool IsNetworkError() const = 0;
    virtual const std::string& Error() const = 0;

    virtual const std::string& Url() const = 0;
    // 0 until a status line has arrived.
    virtual std::int64_t ResponseCode() const = 0;
    // Header lines of the final answer in arrival order, repeated names kept.
    virtual const HttpHeaders& ResponseHeaders() const = 0;
    virtual const std::string& Text() const = 0;
    virtual std::vector<std::uint8_t> Data() const = 0;
};

}  // namespace Engine

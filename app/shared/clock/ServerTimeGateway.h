#pragma once
// Where the server's time comes from: one 64-bit value in milliseconds since 1970-01-01 UTC.

#include "platform_if/rx/Observable.h"

#include <cstdint>

namespace Norvale::Application {

class ServerTimeGateway {
  public:
    virtual ~ServerTimeGateway() = default;
    virtual Reactive::Observable<std::int64_t> GetServerTimeMillis() = 0;
};

}  // namespace Norvale::Application

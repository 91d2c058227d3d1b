#pragma once
// Drives an HTTP client the way the frame loop will, for tests that run without one: polls until
// `done` holds or `timeout` passes, waiting on network activity in between (never a blind sleep).

#include "platform_if/http/IHttpClient.h"

#include <chrono>
#include <functional>

namespace Norvale::Testing {

// True when `done` held before the time ran out.
bool PumpUntil(Engine::IHttpClient& client, const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace Norvale::Testing

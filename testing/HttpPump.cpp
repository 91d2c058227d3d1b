/*
 * Steps an HTTP client from the calling thread until a condition holds or a steady-clock deadline
 * passes.
 */
#include "testing/HttpPump.h"

namespace Norvale::Testing {

bool PumpUntil(Engine::IHttpClient& client, const std::function<bool()>& done,
               std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Tested before the deadline, so a condition already met succeeds even with a zero timeout.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        client.Poll();
        if (done()) return true;
        client.WaitForActivity(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace Norvale::Testing

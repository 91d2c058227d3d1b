#include "platform_if/http/Http.h"

#include "platform_if/runtime/Exceptions.h"

#include <utility>

namespace Engine {
namespace {

// Installed and read on the main thread only.
std::shared_ptr<IHttpClient>& Installed() {
    static std::shared_ptr<IHttpClient> client;
    return client;
}

}  // namespace

IHttpClient& Http::Client() {
    if (!Installed()) throw System::InvalidOperationException("no HTTP client is installed");
    return *Installed();
}

void Http::Poll() {
    if (Installed()) Installed()->Poll();
}

std::shared_ptr<IHttpClient> Http::Install(std::shared_ptr<IHttpClient> client) {
    return std::exchange(Installed(), std::move(client));
}

std::shared_ptr<IHttpClient> Http::Current() {
    return Installed();
}

}  // namespace Engine

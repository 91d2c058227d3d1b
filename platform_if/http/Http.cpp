#include "platform_if/http/Http.h"

#include "platform_if/runtime/Exceptions.h"

#include <utility>

namespace Engine {

IHttpClient& Http::Client() {
    // The slot keeps the client alive; it is installed and replaced on the main thread only.
    const auto client = Slot().Current();
    if (!client) throw System::InvalidOperationException("no HTTP client is installed");
    return *client;
}

void Http::Poll() {
    if (const auto client = Slot().Current()) client->Poll();
}

std::shared_ptr<IHttpClient> Http::Install(std::shared_ptr<IHttpClient> client) {
    return Slot().Install(std::move(client));
}

std::shared_ptr<IHttpClient> Http::Current() {
    return Slot().Current();
}

System::ProcessSlot<IHttpClient>& Http::Slot() {
    static System::ProcessSlot<IHttpClient> slot("Engine::Http");
    return slot;
}

}  // namespace Engine

/*
 * Holds the HTTP client and the reachability source in one process-wide pair, which Install swaps
 * as a whole. Nothing here locks, so installing and reading belong on one thread. Asking for an
 * absent part throws, but Poll then does nothing, so a frame loop can run without a client.
 */
#include "platform_if/http/HttpPlatform.h"

#include "platform_if/runtime/Exceptions.h"

namespace Platform::Http {
namespace {

struct Installed {
    std::shared_ptr<IHttpClient> client;
    std::shared_ptr<IReachability> reachability;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

}  // namespace

void HttpPlatform::Install(std::shared_ptr<IHttpClient> client,
                           std::shared_ptr<IReachability> reachability) {
    Current() = Installed{std::move(client), std::move(reachability)};
}

IHttpClient& HttpPlatform::Client() {
    return *ClientHandle();
}

// A caller that must keep the client across a later Install should hold this handle; the reference
// from Client does not keep it alive.
std::shared_ptr<IHttpClient> HttpPlatform::ClientHandle() {
    if (!Current().client) {
        throw System::InvalidOperationException("no HTTP client is installed");
    }
    return Current().client;
}

const IReachability& HttpPlatform::Reachability() {
    if (!Current().reachability) {
        throw System::InvalidOperationException("no reachability source is installed");
    }
    return *Current().reachability;
}

void HttpPlatform::Poll() {
    if (Current().client) Current().client->Poll();
}

}  // namespace Platform::Http

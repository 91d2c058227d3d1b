#pragma once
// The four hosts the debug menu offers for each server endpoint, without scheme. The development,
// test and proxy hosts come from the host configuration (the "debug..." settings); the production
// presets are the built-in endpoints, whatever the running client is configured with.

#include <string>

namespace Norvale::Features::Debug {

struct EndpointPresets {
    // The proxy's port, and the proxy's paths to the game back-end and to the product-line API.
    static constexpr const char* ProxyPort = "4000";
    static constexpr const char* ProxyKestrundPath = "/api/tuskin-kestrund";
    static constexpr const char* ProxyHalvorsteadPath = "/api/tuskin-prod";
    // What the product-line API's hosts are followed by.
    static constexpr const char* HalvorsteadPath = "/api";

    std::string Development;
    std::string Test;
    std::string Production;
    std::string Proxy;

    // The game back-end's; the race socket has the same four.
    static EndpointPresets Kestrund();
    // The product-line API's, each followed by its path "/api" (the proxy by its own path).
    static EndpointPresets Halvorstead();
};

}  // namespace Norvale::Features::Debug

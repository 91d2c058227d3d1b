#pragma once
// The platform HTTP client over libcurl's multi interface. One multi handle keeps one pool of
// connections that every request reuses. Its sockets and timers sit on a reactor (the frame
// loop's, in the client), so an exchange moves forward whenever its socket is ready and the loop
// polls or waits on the reactor, between frames too; Poll runs what is ready without blocking.
// TLS peer and host verification are always on.
//
//   auto client = std::make_shared<CurlHttpClient>(CurlHttpSettings{.caBundlePath = "ca.pem"},
//                                                  loop->SharedReactor());
//   auto request = client->Create({.method = "GET", .url = "https://127.0.0.1:8443/"});
//   request->Start();
//   while (!request->IsDone()) client->Poll();

#include "platform_if/http/IHttpClient.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace Norvale::Host {

class Reactor;

struct CurlHttpSettings {
    // PEM file of the certificate authorities to trust; empty means the system's own bundle.
    std::string caBundlePath;
    // The largest response body taken in; a longer one fails the exchange as a network error,
    // whether the server announced its length or not.
    std::size_t maxResponseBytes = 16 * 1024 * 1024;

    // The installed host configuration's "caBundle" and "maxResponseBytes".
    static CurlHttpSettings FromHostConfiguration();
};

class CurlHttpClient final : public Engine::IHttpClient {
  public:
    // Without a reactor, the client has one of its own, moved by Poll and WaitForActivity alone
    // (tools, tests without a frame loop).
    explicit CurlHttpClient(CurlHttpSettings settings = {},
                            std::shared_ptr<Reactor> reactor = nullptr);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<Engine::IHttpRequest> Create(Engine::HttpRequestOptions options) override;
    void Poll() override;
    void WaitForActivity(std::chrono::milliseconds timeout) override;

    // Exchanges started and not yet done.
    int InFlight() const;

    struct Core;

  private:
    std::shared_ptr<Core> core_;
};

}  // namespace Norvale::Host

#pragma once
// The process's HTTP client: the host installs it at start-up and its frame loop calls Poll once
// per frame; a test installs its own for its duration with `Engine::ScopedHttpClient`.
//
//   Engine::Http::Install(std::make_shared<Norvale::Host::CurlHttpClient>());
//   auto request = Engine::Http::Client().Create({.url = "https://127.0.0.1:8443/"});

#include "platform_if/http/IHttpClient.h"
#include "platform_if/runtime/ProcessSlot.h"

#include <memory>

namespace Engine {

class Http {
  public:
    Http() = delete;

    // Throws System::InvalidOperationException when no client is installed.
    static IHttpClient& Client();

    // Polls the installed client, if any: the frame loop's per-frame hook.
    static void Poll();

    // Replaces the process's client (null removes it); gives the previous one.
    static std::shared_ptr<IHttpClient> Install(std::shared_ptr<IHttpClient> client);
    static std::shared_ptr<IHttpClient> Current();

    // The slot behind Install, for the Scoped guard and for tests.
    static System::ProcessSlot<IHttpClient>& Slot();
};

// Installs a client for the life of this object, then puts the previous one back.
class ScopedHttpClient : public System::ScopedInstall<IHttpClient> {
  public:
    explicit ScopedHttpClient(std::shared_ptr<IHttpClient> client)
        : ScopedInstall(Http::Slot(), std::move(client)) {}
};

}  // namespace Engine

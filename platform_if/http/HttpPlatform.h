#pragma once
// The process-wide HTTP facility: the client the frame loop polls and the reachability the
// web client consults. The host installs both at start-up; tests install their own.
//
//   Platform::Http::HttpPlatform::Install(client, reachability);
//   auto request = Platform::Http::HttpPlatform::Client().Create({...});

#include "platform_if/http/IHttpClient.h"
#include "platform_if/http/NetworkReachability.h"

#include <memory>

namespace Platform::Http {

class HttpPlatform {
  public:
    // Replaces the installed facility; either may be null to uninstall it.
    static void Install(std::shared_ptr<IHttpClient> client,
                        std::shared_ptr<IReachability> reachability);

    // Precondition: installed; otherwise throws System::InvalidOperationException.
    static IHttpClient& Client();
    static std::shared_ptr<IHttpClient> ClientHandle();
    static const IReachability& Reachability();

    // Polls the installed client, if any: the frame loop's hook.
    static void Poll();
};

}  // namespace Platform::Http

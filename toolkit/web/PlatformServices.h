#pragma once
// The three settings through which the platform libraries reach the platform's REST services:
// the API's base address, the game's code on the platform and the web client to send with. One
// record per process, set at start-up by With and read through Instance.

#include "platform_if/runtime/ProcessSlot.h"
#include "toolkit/web/ReactiveWebClient.h"

#include <memory>
#include <string>

namespace Norvale::Platform {

class PlatformServices {
    struct Token {};

  public:
    // Makes a record, makes it the Instance (replacing any earlier one) and returns it.
    static std::shared_ptr<PlatformServices> With(
        std::string apiUrl, std::string gameId, std::shared_ptr<Web::Client::IWebClient> webClient);
    // The record of the last With; null before the first.
    static std::shared_ptr<PlatformServices> Instance();
    // The slot behind Instance; a test that calls With keeps
    // `System::ScopedInstall keep(PlatformServices::Slot());` for its duration.
    static System::ProcessSlot<PlatformServices>& Slot();

    PlatformServices(Token, std::string apiUrl, std::string gameId,
                     std::shared_ptr<Web::Client::IWebClient> webClient);

    const std::string& ApiUrl() const { return apiUrl_; }
    const std::string& GameId() const { return gameId_; }
    const std::shared_ptr<Web::Client::IWebClient>& WebClient() const { return webClient_; }

  private:
    const std::string apiUrl_;
    const std::string gameId_;
    const std::shared_ptr<Web::Client::IWebClient> webClient_;
};

}  // namespace Norvale::Platform

/*
 * Holds the process-wide record of platform settings. With builds a new record, installs it in the
 * slot and returns it, and Instance reads whatever the slot currently holds.
 */
#include "toolkit/web/PlatformServices.h"

namespace Norvale::Platform {

std::shared_ptr<PlatformServices> PlatformServices::With(
    std::string apiUrl, std::string gameId, std::shared_ptr<Web::Client::IWebClient> webClient) {
    auto services = std::make_shared<PlatformServices>(Token{}, std::move(apiUrl),
                                                       std::move(gameId), std::move(webClient));
    Slot().Install(services);
    return services;
}

std::shared_ptr<PlatformServices> PlatformServices::Instance() {
    return Slot().Current();
}

System::ProcessSlot<PlatformServices>& PlatformServices::Slot() {
    // Built on the first call, which C++ runs only once even with several threads, so it is ready
    // whenever With or Instance needs it.
    static System::ProcessSlot<PlatformServices> slot("Norvale::Platform::PlatformServices");
    return slot;
}

PlatformServices::PlatformServices(Token, std::string apiUrl, std::string gameId,
                                   std::shared_ptr<Web::Client::IWebClient> webClient)
    : apiUrl_(std::move(apiUrl)), gameId_(std::move(gameId)), webClient_(std::move(webClient)) {}

}  // namespace Norvale::Platform

#include "toolkit/web/PlatformServices.h"

namespace Norvale::Platform {
namespace {

// Set and read on the main thread.
std::shared_ptr<PlatformServices>& Current() {
    static std::shared_ptr<PlatformServices> instance;
    return instance;
}

}  // namespace

std::shared_ptr<PlatformServices> PlatformServices::With(
    std::string apiUrl, std::string gameId, std::shared_ptr<Web::Client::IWebClient> webClient) {
    Current() = std::make_shared<PlatformServices>(Token{}, std::move(apiUrl), std::move(gameId),
                                                   std::move(webClient));
    return Current();
}

std::shared_ptr<PlatformServices> PlatformServices::Instance() {
    return Current();
}

PlatformServices::PlatformServices(Token, std::string apiUrl, std::string gameId,
                                   std::shared_ptr<Web::Client::IWebClient> webClient)
    : apiUrl_(std::move(apiUrl)), gameId_(std::move(gameId)), webClient_(std::move(webClient)) {}

}  // namespace Norvale::Platform

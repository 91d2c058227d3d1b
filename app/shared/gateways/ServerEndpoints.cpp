/*
 * Answers the four host getters from the host configuration at each call. The local storage serves
 * GetEndpoint alone, so a stored override leaves the four getters' results as they are.
 */
#include "app/shared/gateways/ServerEndpoints.h"

#include "platform_if/config/HostConfiguration.h"

namespace Norvale::Application {

namespace Settings = Engine::HostSettings;

ServerEndpoints::ServerEndpoints(std::shared_ptr<LocalStorage> localStorage)
    : localStorage_(std::move(localStorage)) {}

std::string ServerEndpoints::GetKestrundEndpoint() const {
    return Settings::Get(Settings::GameBackendHost);
}

std::string ServerEndpoints::GetKestrundSocketEndpoint() const {
    return Settings::Get(Settings::SocketHost);
}

std::string ServerEndpoints::GetHalvorsteadEndpoint() const {
    return Settings::Get(Settings::ProductLineApiBase);
}

std::string ServerEndpoints::GetPlatformEndpoint() const {
    return Settings::Get(Settings::PlatformApiBase);
}

std::string ServerEndpoints::GetEndpoint(const std::string& key,
                                         const std::string& defaultValue) const {
    // HasKey decides, not the text: a key stored with an empty string counts as stored, and the
    // default stands in just for an absent key.
    return localStorage_->HasKey(key) ? localStorage_->GetString(key, defaultValue) : defaultValue;
}

}  // namespace Norvale::Application

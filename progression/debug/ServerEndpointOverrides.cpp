/*
 * Each setter hands its text unchanged to local storage under its own key. Nothing is checked or
 * trimmed here, so an empty text is passed on like any other, and the three values are written
 * independently of one another.
 */
#include "progression/debug/ServerEndpointOverrides.h"

#include "app/shared/gateways/ServerEndpoints.h"

namespace Norvale::Features::Debug {

using Application::ServerEndpoints;

void ServerEndpointOverrides::SetKestrundEndpoint(const std::string& endpoint) {
    localStorage_->SetString(ServerEndpoints::KestrundEndpointKey, endpoint);
}

void ServerEndpointOverrides::SetKestrundSocketEndpoint(const std::string& endpoint) {
    localStorage_->SetString(ServerEndpoints::KestrundSocketEndpointKey, endpoint);
}

void ServerEndpointOverrides::SetHalvorsteadEndpoint(const std::string& endpoint) {
    localStorage_->SetString(ServerEndpoints::HalvorsteadEndpointKey, endpoint);
}

}  // namespace Norvale::Features::Debug

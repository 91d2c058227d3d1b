/*
 * Fills three endpoint fields with presets and the endpoint in use, then listens for choices. Data
 * flows from the configuration and the endpoints service into the fields, and from the fields'
 * texts through the overrides object into local storage. A preset choice and the apply button end
 * in the same method, which reads the fields afresh.
 */
#include "progression/debug/ServerEndpointComponent.h"

#include "app/di/DependencyManager.h"
#include "app/shared/gateways/ServerEndpoints.h"
#include "progression/debug/EndpointPresets.h"

namespace Norvale::Features::Debug {

using Application::DependencyManager;

namespace {

void Fill(EndpointComponent& endpoint, const EndpointPresets& presets, const std::string& current) {
    endpoint.SetPresetEndpoints(presets.Development, presets.Test, presets.Production,
                                presets.Proxy, current);
}

}  // namespace

// Writes all three even when one changed; an untouched field is stored with the text it shows at
// that moment.
void ServerEndpointComponent::ApplyEndpoints() {
    overrides_->SetKestrundEndpoint(kestrundRest->CurrentEndpoint());
    overrides_->SetKestrundSocketEndpoint(kestrundSocket->CurrentEndpoint());
    overrides_->SetHalvorsteadEndpoint(halvorsteadRest->CurrentEndpoint());
}

void ServerEndpointComponent::Awake() {
    const auto endpoints = DependencyManager::Resolve<Application::ServerEndpoints>();
    // Built here rather than resolved, so this component holds its own writer on top of the
    // resolved storage.
    overrides_ = std::make_shared<ServerEndpointOverrides>(
        DependencyManager::Resolve<Application::LocalStorage>());
    // One set serves both the REST and the socket field; only their current endpoints differ.
    const auto kestrund = EndpointPresets::Kestrund();
    Fill(*kestrundRest, kestrund, endpoints->GetKestrundEndpoint());
    Fill(*kestrundSocket, kestrund, endpoints->GetKestrundSocketEndpoint());
    Fill(*halvorsteadRest, EndpointPresets::Halvorstead(), endpoints->GetHalvorsteadEndpoint());
    // The listeners are added after the fields are filled, so filling them cannot store anything.
    for (const auto& endpoint : {kestrundRest, kestrundSocket, halvorsteadRest}) {
        lifetime_.Add(endpoint->OnPresetSelected().AddListener([this] { ApplyEndpoints(); }));
    }
    lifetime_.Add(applyButton->OnClick().AddListener([this] { ApplyEndpoints(); }));
}

void ServerEndpointComponent::OnDestroy() {
    lifetime_.Dispose();
}

}  // namespace Norvale::Features::Debug

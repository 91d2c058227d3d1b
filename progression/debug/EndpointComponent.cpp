/*
 * Keeps one endpoint's text and lets four preset buttons replace it, announcing each such choice.
 */
#include "progression/debug/EndpointComponent.h"

namespace Norvale::Features::Debug {

void EndpointComponent::SetPresetEndpoints(const std::string& dev, const std::string& test,
                                           const std::string& prod, const std::string& proxy,
                                           const std::string& current) {
    // Drops the earlier listeners first, or a click would run the old and the new one and announce
    // twice.
    presets_.Clear();
    input->SetText(current);
    AddPreset(*devPreset, dev);
    AddPreset(*testPreset, test);
    AddPreset(*prodPreset, prod);
    AddPreset(*proxyPreset, proxy);
}

void EndpointComponent::Select(const std::string& endpoint) {
    input->SetText(endpoint);
    onPresetSelected_.Invoke();
}

// The listener owns its copy of the host, so the caller's string may go away.
void EndpointComponent::AddPreset(UI::Button& button, std::string endpoint) {
    presets_.Add(
        button.OnClick().AddListener([this, endpoint = std::move(endpoint)] { Select(endpoint); }));
}

void EndpointComponent::OnDestroy() {
    presets_.Dispose();
}

}  // namespace Norvale::Features::Debug

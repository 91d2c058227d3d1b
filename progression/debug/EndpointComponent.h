#pragma once
// One server endpoint in the debug menu: a text input with the endpoint the tester may edit by
// hand, and four preset buttons that write their host into it and announce the choice.
//
//   endpoint->SetPresetEndpoints(dev, test, prod, proxy, endpoints->GetKestrundEndpoint());
//   endpoint->OnPresetSelected().AddListener([this] { ApplyEndpoints(); });

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/Event.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/InputField.h"

#include <memory>
#include <string>

namespace Norvale::Features::Debug {

class EndpointComponent : public Scene::Component {
  public:
    std::shared_ptr<UI::InputField> input;
    std::shared_ptr<UI::Button> devPreset;
    std::shared_ptr<UI::Button> testPreset;
    std::shared_ptr<UI::Button> prodPreset;
    std::shared_ptr<UI::Button> proxyPreset;

    // Shows `current` and makes each preset button select its host (replacing earlier presets).
    void SetPresetEndpoints(const std::string& dev, const std::string& test,
                            const std::string& prod, const std::string& proxy,
                            const std::string& current);
    // Writes `endpoint` into the input, then raises OnPresetSelected.
    void Select(const std::string& endpoint);
    // The input's text.
    const std::string& CurrentEndpoint() const { return input->Text(); }
    Scene::Event<>& OnPresetSelected() { return onPresetSelected_; }

  protected:
    void OnDestroy() override;

  private:
    void AddPreset(UI::Button& button, std::string endpoint);

    Reactive::CompositeDisposable presets_;
    Scene::Event<> onPresetSelected_;
};

}  // namespace Norvale::Features::Debug

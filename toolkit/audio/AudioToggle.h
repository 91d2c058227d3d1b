#pragma once
// Placed beside a toggle in a screen's template: every tap on the toggle, turning it on or off,
// plays the clip `AudioClipId` of the controller `AudioControllerId`, as AudioButton does for a
// button. A value set by code plays nothing.

#include "platform_if/rx/Disposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Toggle.h"
#include "toolkit/audio/AudioClipSettings.h"

#include <memory>
#include <string>

namespace Package::Audio::Components {

class AudioToggle : public Norvale::Scene::Component {
  public:
    std::string AudioControllerId;
    std::string AudioClipId;
    Norvale::Audio::AudioClips::AudioClipSettings AudioClipSettings;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<Norvale::UI::Toggle> toggle_;
    Reactive::DisposablePtr clickListener_;
};

}  // namespace Package::Audio::Components

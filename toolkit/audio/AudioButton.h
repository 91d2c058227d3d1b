#pragma once
// Placed beside a button in a screen's template: every click plays the clip `AudioClipId` of the
// controller `AudioControllerId` with `AudioClipSettings`' volume, pitch and pan, never looped.
// It plays only while enabled. A controller or clip that is missing raises its error from the
// click handler to the scene host.

#include "platform_if/rx/Rx.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "toolkit/audio/AudioClipRequest.h"
#include "toolkit/audio/AudioClipSettings.h"

#include <memory>
#include <string>

namespace Norvale::Audio::Components {

class AudioButton : public Scene::Component {
  public:
    std::string AudioControllerId;
    std::string AudioClipId;
    ::Norvale::Audio::AudioClips::AudioClipSettings AudioClipSettings;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<UI::Button> button_;
    ::Reactive::DisposablePtr subscription_;
};

// The request both click components play.
AudioClips::AudioClipRequest ClickRequest(const std::string& clipId,
                                          const AudioClips::AudioClipSettings& settings);
// Plays `request` on the controller of that id, found through the registry.
void PlayOnController(const std::string& controllerId, const AudioClips::AudioClipRequest& request);

}  // namespace Norvale::Audio::Components

/*
 * Plays a named clip when the button beside it is clicked. Awake finds the button, OnEnable
 * subscribes to its clicks and OnDisable ends that, so Awake has to run first.
 */
#include "toolkit/audio/AudioButton.h"

#include "core/rx/ButtonExtensions.h"
#include "platform_if/scene/GameObject.h"
#include "toolkit/audio/RuntimeAudioControllers.h"

namespace Norvale::Audio::Components {

AudioClips::AudioClipRequest ClickRequest(const std::string& clipId,
                                          const AudioClips::AudioClipSettings& settings) {
    return AudioClips::AudioClipRequest::WithName(clipId)
        .WithVolume(settings.Volume)
        .WithPitch(settings.Pitch)
        .WithPanStereo(settings.PanStereo);
}

void PlayOnController(const std::string& controllerId,
                      const AudioClips::AudioClipRequest& request) {
    RuntimeAudioControllers::Instance()->Get(controllerId)->Play(request);
}

void AudioButton::Awake() {
    button_ = GetComponent<UI::Button>();
}

void AudioButton::OnEnable() {
    subscription_ = VantaReactiveX::ButtonExtensions::OnClickAsObservable(button_).Subscribe(
        [this](::Reactive::Unit) {
            // The fields are read at each click, so changes made while enabled take effect.
            PlayOnController(AudioControllerId, ClickRequest(AudioClipId, AudioClipSettings));
        });
}

void AudioButton::OnDisable() {
    if (subscription_) subscription_->Dispose();
    // Cleared so that a second disable does not dispose the handle again.
    subscription_ = nullptr;
}

}  // namespace Norvale::Audio::Components

/*
 * Plays a clip on each tap of a toggle, listening to pointer clicks so that value changes made by
 * code stay silent; it listens from enable to disable.
 */
#include "toolkit/audio/AudioToggle.h"

#include "platform_if/scene/GameObject.h"
#include "toolkit/audio/AudioButton.h"

#include <utility>

namespace Package::Audio::Components {

namespace Components = Norvale::Audio::Components;

void AudioToggle::Awake() {
    toggle_ = GetComponent<Norvale::UI::Toggle>();
}

void AudioToggle::OnEnable() {
    if (!Norvale::Scene::IsAlive(toggle_)) return;
    clickListener_ = toggle_->OnPointerClick().AddListener([this] {
        Components::PlayOnController(AudioControllerId,
                                     Components::ClickRequest(AudioClipId, AudioClipSettings));
    });
}

void AudioToggle::OnDisable() {
    // The field is cleared before Dispose runs, so a repeated disable does nothing.
    if (clickListener_) std::exchange(clickListener_, nullptr)->Dispose();
}

}  // namespace Package::Audio::Components

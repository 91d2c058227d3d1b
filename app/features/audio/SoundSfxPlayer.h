#pragma once
// Plays sound-effect clips at three pitches on the effects channel; bound to controls and
// animations in the scene. A missing clip plays nothing.

#include "app/features/audio/AudioChannels.h"
#include "platform_if/audio/AudioClip.h"
#include "platform_if/scene/Component.h"

#include <memory>

namespace Norvale::Features::Shared {

class SoundSfxPlayer : public Scene::Component {
  public:
    static constexpr float MediumPitch = 1.2f;
    static constexpr float HighPitch = 1.4f;

    void PlayAudioClip(const Sound::AudioClipPtr& clip);
    void PlayAudioClipMediumPitch(const Sound::AudioClipPtr& clip);
    void PlayAudioClipHighPitch(const Sound::AudioClipPtr& clip);

  protected:
    // Resolves the effects channel, which start-up has registered before the scene's controls
    // come to life.
    void Awake() override;

  private:
    void Play(const Sound::AudioClipPtr& clip, float pitch);

    std::shared_ptr<Audio::SoundFxController> soundFxController_;
};

}  // namespace Norvale::Features::Shared

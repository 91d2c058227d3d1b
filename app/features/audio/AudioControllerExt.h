#pragma once
// One audio channel whose mute switch is remembered on the device: muting stores 0 under the
// channel's id ("sfx", "music"), unmuting stores 1; a channel with nothing stored counts as on.
// Everything else passes straight to the wrapped library controller.
//
//   auto music = std::make_shared<AudioControllerExt>(controller, "music", localStorage);
//   if (music->IsMuted()) music->Mute();

#include "app/features/audio/AudioChannels.h"
#include "app/shared/storage/LocalStorage.h"

#include <memory>
#include <string>

namespace Norvale::Features::Audio {

class AudioControllerExt : public SoundFxController, public MusicController {
  public:
    AudioControllerExt(
        std::shared_ptr<Norvale::Audio::Controllers::IAudioController> audioController,
        std::string id, std::shared_ptr<Application::LocalStorage> localStorage);

    void Initialize(
        const Norvale::Audio::Controllers::AudioControllerSettings& audioControllerSettings,
        std::shared_ptr<Norvale::Audio::AudioClipLoaders::IAudioClipLoaderService>
            audioClipLoaderService,
        std::shared_ptr<Norvale::Audio::Repositories::IAudioClipsRepository> audioClipsRepository)
        override;
    Functional::Maybe::Maybe<std::shared_ptr<Sound::AudioSource>> Play(
        const Norvale::Audio::AudioClips::AudioClipRequest& audioClipRequest) override;
    void Pause() override;
    void Resume() override;
    void Mute() override;
    void UnMute() override;
    void Stop() override;

    bool IsMuted() const;
    const std::string& Id() const { return id_; }

  private:
    static constexpr int On = 1;
    static constexpr int Muted = 0;

    std::shared_ptr<Norvale::Audio::Controllers::IAudioController> audioController_;
    std::string id_;
    std::shared_ptr<Application::LocalStorage> localStorage_;
};

}  // namespace Norvale::Features::Audio

/*
 * Forwards each call to a wrapped library controller and keeps the mute switch in local storage
 * under the channel's id. Mute and UnMute act on the controller first and then write the switch,
 * while IsMuted reads only storage. The constructor applies nothing, so whoever builds a channel
 * has to call Mute when IsMuted already says so.
 */
#include "app/features/audio/AudioControllerExt.h"

namespace Norvale::Features::Audio {

using Norvale::Audio::AudioClips::AudioClipRequest;

AudioControllerExt::AudioControllerExt(
    std::shared_ptr<Norvale::Audio::Controllers::IAudioController> audioController, std::string id,
    std::shared_ptr<Application::LocalStorage> localStorage)
    : audioController_(std::move(audioController)),
      id_(std::move(id)),
      localStorage_(std::move(localStorage)) {}

void AudioControllerExt::Initialize(
    const Norvale::Audio::Controllers::AudioControllerSettings& audioControllerSettings,
    std::shared_ptr<Norvale::Audio::AudioClipLoaders::IAudioClipLoaderService>
        audioClipLoaderService,
    std::shared_ptr<Norvale::Audio::Repositories::IAudioClipsRepository> audioClipsRepository) {
    audioController_->Initialize(audioControllerSettings, std::move(audioClipLoaderService),
                                 std::move(audioClipsRepository));
}

Functional::Maybe::Maybe<std::shared_ptr<Sound::AudioSource>> AudioControllerExt::Play(
    const AudioClipRequest& audioClipRequest) {
    return audioController_->Play(audioClipRequest);
}

void AudioControllerExt::Pause() {
    audioController_->Pause();
}

void AudioControllerExt::Resume() {
    audioController_->Resume();
}

void AudioControllerExt::Mute() {
    audioController_->Mute();
    localStorage_->SetInt(id_, Muted);
}

void AudioControllerExt::UnMute() {
    audioController_->UnMute();
    localStorage_->SetInt(id_, On);
}

void AudioControllerExt::Stop() {
    audioController_->Stop();
}

// The answer comes from storage, not from the controller: 0 gives true, 1 or a missing key gives
// false, and a mute made on the controller alone goes unnoticed.
bool AudioControllerExt::IsMuted() const {
    return localStorage_->GetInt(id_, On) == Muted;
}

}  // namespace Norvale::Features::Audio

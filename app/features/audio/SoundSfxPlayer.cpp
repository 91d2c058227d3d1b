/*
 * Sends effect clips to the effects channel at normal, medium or high pitch and volume 1, without
 * asking for a loop. Awake resolves the channel once, so it must run, with the channel registered,
 * before the first clip is played.
 */
#include "app/features/audio/SoundSfxPlayer.h"

#include "app/di/DependencyManager.h"

namespace Norvale::Features::Shared {

using Norvale::Audio::AudioClips::AudioClipRequest;

void SoundSfxPlayer::Awake() {
    soundFxController_ = Application::DependencyManager::Resolve<Audio::SoundFxController>();
}

void SoundSfxPlayer::PlayAudioClip(const Sound::AudioClipPtr& clip) {
    Play(clip, 1.0f);
}

void SoundSfxPlayer::PlayAudioClipMediumPitch(const Sound::AudioClipPtr& clip) {
    Play(clip, MediumPitch);
}

void SoundSfxPlayer::PlayAudioClipHighPitch(const Sound::AudioClipPtr& clip) {
    Play(clip, HighPitch);
}

void SoundSfxPlayer::Play(const Sound::AudioClipPtr& clip, float pitch) {
    if (clip == nullptr) return;
    soundFxController_->Play(AudioClipRequest::WithClip(clip).WithVolume(1).WithPitch(pitch));
}

}  // namespace Norvale::Features::Shared

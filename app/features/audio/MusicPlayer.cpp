/*
 * Switches the music channel between two looped tracks, remembering the last one so that a
 * repeated request changes nothing. Pausing leaves that memory alone, so a paused track comes back
 * through ResumeMusic, not through asking for it again.
 */
#include "app/features/audio/MusicPlayer.h"

#include "app/di/DependencyManager.h"
#include "platform_if/scene/World.h"

namespace Norvale::Features::Shared {

using Norvale::Audio::AudioClips::AudioClipRequest;

std::shared_ptr<MusicPlayer> MusicPlayer::Instance() {
    if (!Scene::World::HasCurrent()) return nullptr;
    return Scene::World::Current().FindObjectOfType<MusicPlayer>(true);
}

void MusicPlayer::PlayDashboardMusic() {
    PlayClip(dashboardMusic);
}

void MusicPlayer::PlayGameMusic() {
    PlayClip(gameMusic);
}

void MusicPlayer::PauseMusic() {
    if (musicController_) musicController_->Pause();
}

void MusicPlayer::ResumeMusic() {
    if (musicController_) musicController_->Resume();
}

void MusicPlayer::PlayClip(const Sound::AudioClipPtr& clip) {
    if (clip == nullptr || clip == lastPlayedClip_) return;
    if (musicController_ == nullptr) {
        musicController_ = Application::DependencyManager::Resolve<Audio::MusicController>();
    }
    musicController_->Stop();
    musicController_->Play(AudioClipRequest::WithClip(clip).Loopeable());
    // Recorded only after Play, so an exception on the way leaves the request open to be tried
    // again.
    lastPlayedClip_ = clip;
}

}  // namespace Norvale::Features::Shared

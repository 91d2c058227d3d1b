#pragma once
// Plays the scene's two music tracks, dashboard and race, looped on the music channel. Asking for
// the track that already plays leaves it playing; asking for the other one stops the channel and
// starts that track from its beginning. The channel is resolved from the registry on first play.
//
//   MusicPlayer::Instance()->PlayDashboardMusic();
//
// Main thread only.

#include "app/features/audio/AudioChannels.h"
#include "platform_if/audio/AudioClip.h"
#include "platform_if/scene/Component.h"

#include <memory>

namespace Norvale::Features::Shared {

class MusicPlayer : public Scene::Component {
  public:
    // Set in the scene.
    Sound::AudioClipPtr dashboardMusic;
    Sound::AudioClipPtr gameMusic;

    // The scene's player (the first in the current world), or null when it has none.
    static std::shared_ptr<MusicPlayer> Instance();

    void PlayDashboardMusic();
    void PlayGameMusic();
    // Nothing before the first play has resolved the channel.
    void PauseMusic();
    void ResumeMusic();

    const Sound::AudioClipPtr& LastPlayedClip() const { return lastPlayedClip_; }

  private:
    void PlayClip(const Sound::AudioClipPtr& clip);

    std::shared_ptr<Audio::MusicController> musicController_;
    Sound::AudioClipPtr lastPlayedClip_;
};

}  // namespace Norvale::Features::Shared

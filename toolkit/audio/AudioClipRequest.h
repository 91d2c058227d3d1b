#pragma once
// An immutable play request: a clip object, or the name of an entry in the controller's
// repository, with the volume, pitch, stereo pan and loop to play it with. A request with a clip
// object plays that object and its name is not consulted.
//
//   controller->Play(AudioClipRequest::WithClip(click).WithPitch(1.2f));
//   music->Play(AudioClipRequest::WithName("theme").Loopeable());

#include "core/maybe/Maybe.h"
#include "platform_if/audio/AudioClip.h"

#include <string>

namespace Norvale::Audio::AudioClips {

class AudioClipRequest {
  public:
    explicit AudioClipRequest(std::string clipName);
    explicit AudioClipRequest(Sound::AudioClipPtr audioClip);
    AudioClipRequest(Sound::AudioClipPtr clip, Functional::Maybe::Maybe<std::string> clipName,
                     float volume, bool loop, float pitch, float panStereo);

    static AudioClipRequest WithName(std::string name) { return AudioClipRequest(std::move(name)); }
    static AudioClipRequest WithClip(Sound::AudioClipPtr clip) {
        return AudioClipRequest(std::move(clip));
    }

    AudioClipRequest WithVolume(float volume) const;
    AudioClipRequest WithPitch(float pitch) const;
    AudioClipRequest WithPanStereo(float panStereo) const;
    AudioClipRequest Loopeable() const;

    // Null when the request names its clip instead.
    const Sound::AudioClipPtr& AudioClip() const { return audioClip_; }
    const Functional::Maybe::Maybe<std::string>& ClipName() const { return clipName_; }
    float Volume() const { return volume_; }
    float Pitch() const { return pitch_; }
    float PanStereo() const { return panStereo_; }
    bool Loop() const { return loop_; }

  private:
    Sound::AudioClipPtr audioClip_;
    Functional::Maybe::Maybe<std::string> clipName_;
    float volume_ = 1;
    float pitch_ = 1;
    float panStereo_ = 0;
    bool loop_ = false;
};

}  // namespace Norvale::Audio::AudioClips

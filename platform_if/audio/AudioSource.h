#pragma once
// A sound emitter on a scene object: one clip at a time with its volume, pitch, stereo pan, loop
// and mute settings. Headless, the source keeps every setting and its playback state and
// advances its playback position each frame by the unscaled frame time times the pitch, so tests
// observe what a player would hear: IsPlaying() until the clip ends (never, while looping), and
// IsAudible() when it is also unmuted at some volume. A paused source is not playing.
//
//   auto source = object->AddComponent<Sound::AudioSource>();
//   source->SetClip(click);
//   source->Play();

#include "platform_if/audio/AudioClip.h"
#include "platform_if/scene/Component.h"

namespace Norvale::Sound {

class AudioSource : public Scene::Component {
  public:
    const AudioClipPtr& Clip() const { return clip_; }
    // Changing the clip stops the source, as the audio back end does.
    void SetClip(AudioClipPtr clip);
    // 0 to 1; values outside are clamped.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // -3 to 3; values outside are clamped.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    // -1 (left) to 1 (right); values outside are clamped.
    float PanStereo() const { return panStereo_; }
    void SetPanStereo(float pan);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    // Plays the clip when the component is first enabled; on by default, as on the engine.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    // Starts the clip from its beginning (nothing without a clip).
    void Play();
    // Holds the playback position; only a playing source pauses.
    void Pause();
    // Goes on from the held position; only a paused source resumes.
    void UnPause();
    void Stop();

    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    // Playing, unmuted and at a volume above 0: what a player would hear now.
    bool IsAudible() const { return IsPlaying() && !mute_ && volume_ > 0; }
    // Seconds into the clip.
    float Time() const { return time_; }
    // How many times Play started the clip, so tests can tell a restart from a sound going on.
    int PlayCount() const { return playCount_; }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    enum class State { Stopped, Playing, Paused };

    AudioClipPtr clip_;
    float volume_ = 1;
    float pitch_ = 1;
    float panStereo_ = 0;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool awakePlayDone_ = false;
    State state_ = State::Stopped;
    float time_ = 0;
    int playCount_ = 0;
};

}  // namespace Norvale::Sound

/*
 * Keeps the settings and playback position of a sound source without producing sound. Play, Pause,
 * UnPause and Stop move it between three states, and Update advances the position only while it is
 * playing. Running off either end of the clip stops the source or, when looping, wraps it.
 */
#include "platform_if/audio/AudioSource.h"

#include "platform_if/scene/World.h"
#include "platform_if/time/IFrameLoop.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Norvale::Sound {

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again leaves its playback running.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::SetPanStereo(float pan) {
    panStereo_ = std::clamp(pan, -1.0f, 1.0f);
}

void AudioSource::Play() {
    if (clip_ == nullptr) return;
    state_ = State::Playing;
    // Backward playback starts from the end, as it would leave the clip at once from 0.
    time_ = pitch_ < 0 ? clip_->Length() : 0;
    ++playCount_;
}

void AudioSource::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ == State::Paused) state_ = State::Playing;
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    time_ = 0;
}

void AudioSource::OnEnable() {
    if (awakePlayDone_) return;
    // Set even when nothing plays, so only the first enabling can start the clip.
    awakePlayDone_ = true;
    if (playOnAwake_) Play();
}

void AudioSource::Update() {
    if (state_ != State::Playing || clip_ == nullptr) return;
    // Sound follows the wall clock, not the game's time scale.
    const float delta = Platform::HasFrameLoop()
                            ? Platform::CurrentFrameLoop().Time().UnscaledDeltaTime()
                            : World().DeltaTime();
    const float length = clip_->Length();
    time_ += delta * pitch_;
    if (time_ >= 0 && time_ < length) return;
    if (!loop_ || length <= 0) {
        Stop();
        return;
    }
    // With length 2, a position of 2.5 wraps to 0.5; -0.5 stays negative after fmod and becomes
    // 1.5.
    time_ = std::fmod(time_, length);
    if (time_ < 0) time_ += length;
}

}  // namespace Norvale::Sound

/*
 * Builds play requests and derives new ones from them: each builder copies the whole request,
 * changes one field of the copy and returns it, so calls chain and a shared request keeps its
 * values.
 */
#include "toolkit/audio/AudioClipRequest.h"

#include <utility>

namespace Norvale::Audio::AudioClips {

AudioClipRequest::AudioClipRequest(std::string clipName)
    : clipName_(Functional::Maybe::ToMaybe(std::move(clipName))) {}

AudioClipRequest::AudioClipRequest(Sound::AudioClipPtr audioClip)
    : audioClip_(std::move(audioClip)) {}

// The bool sits between the floats, and arguments in the wrong order still convert silently: 1,
// false, 1, 0 means volume 1, no loop, pitch 1, pan 0.
AudioClipRequest::AudioClipRequest(Sound::AudioClipPtr clip,
                                   Functional::Maybe::Maybe<std::string> clipName, float volume,
                                   bool loop, float pitch, float panStereo)
    : audioClip_(std::move(clip)),
      clipName_(std::move(clipName)),
      volume_(volume),
      pitch_(pitch),
      panStereo_(panStereo),
      loop_(loop) {}

AudioClipRequest AudioClipRequest::WithVolume(float volume) const {
    AudioClipRequest copy = *this;
    copy.volume_ = volume;
    return copy;
}

AudioClipRequest AudioClipRequest::WithPitch(float pitch) const {
    AudioClipRequest copy = *this;
    copy.pitch_ = pitch;
    return copy;
}

AudioClipRequest AudioClipRequest::WithPanStereo(float panStereo) const {
    AudioClipRequest copy = *this;
    copy.panStereo_ = panStereo;
    return copy;
}

// Only switches looping on; no builder switches it off again.
AudioClipRequest AudioClipRequest::Loopeable() const {
    AudioClipRequest copy = *this;
    copy.loop_ = true;
    return copy;
}

}  // namespace Norvale::Audio::AudioClips

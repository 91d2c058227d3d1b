#pragma once

#include "platform_if/rx/Rx.h"
#include "toolkit/audio/IdentifiedAudioClip.h"

#include <string>
#include <vector>

namespace Norvale::Audio::Repositories {

// The clip entries of one controller, by id. Every operation runs when its stream is subscribed.
class IAudioClipsRepository {
  public:
    virtual ~IAudioClipsRepository() = default;
    virtual ::Reactive::Observable<::Reactive::Unit> Add(
        const AudioClips::IdentifiedAudioClip& audioClip) = 0;
    // One unit per entry, in order; the first entry that fails ends the stream, the ones before
    // it stay added.
    virtual ::Reactive::Observable<::Reactive::Unit> Add(
        const std::vector<AudioClips::IdentifiedAudioClip>& audioClips) = 0;
    // Replaces the entry with the same id.
    virtual ::Reactive::Observable<::Reactive::Unit> Update(
        const AudioClips::IdentifiedAudioClip& audioClip) = 0;
    virtual ::Reactive::Observable<AudioClips::IdentifiedAudioClip> Get(
        const std::string& clipName) = 0;
};

}  // namespace Norvale::Audio::Repositories

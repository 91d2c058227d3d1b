#pragma once

#include "platform_if/rx/Rx.h"
#include "toolkit/audio/IdentifiedAudioClip.h"

namespace Norvale::Audio::AudioClipLoaders {

// Loads the clip of an entry. The work runs when the stream is subscribed.
class IAudioClipLoaderService {
  public:
    virtual ~IAudioClipLoaderService() = default;
    // The entry with its clip loaded, once.
    virtual ::Reactive::Observable<AudioClips::IdentifiedAudioClip> Load(
        const AudioClips::IdentifiedAudioClip& audioClip) = 0;
};

}  // namespace Norvale::Audio::AudioClipLoaders

#pragma once
// Loads an entry's clip from the resources at its locator. It leaves the repository alone:
// whether a loaded clip is kept is the controller's decision.

#include "toolkit/audio/IAudioClipLoaderService.h"

namespace Norvale::Audio::AudioClipLoaders {

class ResourcesAudioClipLoadService final : public IAudioClipLoaderService {
  public:
    // Fails with a System::Exception ("AudioClip in: <locator> was not found. ...") when the
    // resources hold no clip there.
    ::Reactive::Observable<AudioClips::IdentifiedAudioClip> Load(
        const AudioClips::IdentifiedAudioClip& audioClip) override;
};

}  // namespace Norvale::Audio::AudioClipLoaders

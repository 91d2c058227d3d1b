#pragma once

#include "core/maybe/Maybe.h"
#include "platform_if/audio/AudioSource.h"
#include "toolkit/audio/AudioClipRequest.h"
#include "toolkit/audio/AudioControllerSettings.h"
#include "toolkit/audio/IAudioClipLoaderService.h"
#include "toolkit/audio/IAudioClipsRepository.h"

#include <memory>

namespace Norvale::Audio::Controllers {

// One channel of sound (effects, music): requests play on a fixed pool of audio sources, and
// pause, resume, mute, unmute and stop act on the whole pool.
class IAudioController {
  public:
    virtual ~IAudioController() = default;

    // Once, before any other operation.
    virtual void Initialize(
        const AudioControllerSettings& audioControllerSettings,
        std::shared_ptr<AudioClipLoaders::IAudioClipLoaderService> audioClipLoaderService,
        std::shared_ptr<Repositories::IAudioClipsRepository> audioClipsRepository) = 0;
    // The source taken, or Nothing when none was free. The sound starts once its settings are
    // resolved, on a later turn of the main thread.
    virtual Functional::Maybe::Maybe<std::shared_ptr<Sound::AudioSource>> Play(
        const AudioClips::AudioClipRequest& audioClipRequest) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Mute() = 0;
    virtual void UnMute() = 0;
    virtual void Stop() = 0;
};

}  // namespace Norvale::Audio::Controllers

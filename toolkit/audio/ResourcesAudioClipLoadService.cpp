/*
 * Looks up an entry's clip at its locator and emits a copy of the entry holding that clip. The
 * entry is captured by value, so the caller's own may change or end before the subscription.
 */
#include "toolkit/audio/ResourcesAudioClipLoadService.h"

#include "core/rx/CreateObservable.h"
#include "platform_if/audio/AudioClips.h"
#include "platform_if/runtime/Exceptions.h"

namespace Norvale::Audio::AudioClipLoaders {

::Reactive::Observable<AudioClips::IdentifiedAudioClip> ResourcesAudioClipLoadService::Load(
    const AudioClips::IdentifiedAudioClip& audioClip) {
    return VantaReactiveX::CreateObservable::FromFunction([audioClip] {
        auto clip = Engine::AudioClips::Load(audioClip.ClipLocator);
        // Raised here so that an entry leaving this stream has a clip.
        if (clip == nullptr) {
            throw System::Exception("AudioClip in: " + audioClip.ClipLocator +
                                    " was not found. Be sure to add the AudioClip in Resources "
                                    "folder and specify correctly the clip locator");
        }
        return audioClip.WithAudioClip(std::move(clip));
    });
}

}  // namespace Norvale::Audio::AudioClipLoaders

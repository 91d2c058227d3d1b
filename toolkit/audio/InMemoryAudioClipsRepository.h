#pragma once
// Clip entries kept in memory, by exact (case-sensitive) id. Each controller the factory builds
// gets its own unless the caller passes one.

#include "toolkit/audio/IAudioClipsRepository.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Audio::Repositories {

class InMemoryAudioClipsRepository final : public IAudioClipsRepository {
  public:
    // Fails with AudioClipAlreadyExistsException when the id is held.
    ::Reactive::Observable<::Reactive::Unit> Add(
        const AudioClips::IdentifiedAudioClip& audioClip) override;
    ::Reactive::Observable<::Reactive::Unit> Add(
        const std::vector<AudioClips::IdentifiedAudioClip>& audioClips) override;
    // Fails with AudioClipNotFoundException when the id is not held.
    ::Reactive::Observable<::Reactive::Unit> Update(
        const AudioClips::IdentifiedAudioClip& audioClip) override;
    ::Reactive::Observable<AudioClips::IdentifiedAudioClip> Get(
        const std::string& clipName) override;

  private:
    struct Store {
        std::map<std::string, AudioClips::IdentifiedAudioClip, std::less<>> clips;
        // Ids in the order they were first added, for the not-found message.
        std::vector<std::string> order;

        void Add(const AudioClips::IdentifiedAudioClip& audioClip);
        [[noreturn]] void NotFound(const std::string& name) const;
    };

    // Shared with the streams, which may outlive a subscription's caller.
    std::shared_ptr<Store> store_ = std::make_shared<Store>();
};

}  // namespace Norvale::Audio::Repositories

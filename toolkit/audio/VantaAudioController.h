#pragma once
// The audio controller as a scene component: its pool of sources lives on its own scene object,
// and the controller ends with that object. Built by VantaAudioControllerFactory.
//
// A source is free when it is neither playing nor waiting for the settings of a play already
// taken on it, so two plays in one frame sound on two sources; a paused source counts as free.
// Stop also cancels the plays still waiting for their settings: nothing starts after it.

#include "platform_if/scene/Component.h"
#include "toolkit/audio/AudioSourceSettings.h"
#include "toolkit/audio/IAudioController.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Audio::Controllers {

class VantaAudioController : public Scene::Component, public IAudioController {
  public:
    // Adds the settings' clips to the repository (AudioClipAlreadyExistsException for a repeated
    // id, and then no pool), then creates the pool of sources on this object.
    void Initialize(
        const AudioControllerSettings& audioControllerSettings,
        std::shared_ptr<AudioClipLoaders::IAudioClipLoaderService> audioClipLoaderService,
        std::shared_ptr<Repositories::IAudioClipsRepository> audioClipsRepository) override;
    // Raises AudioClipNotFoundException for a name the repository lacks and the loader's error
    // for a clip missing from the resources; the source taken then stays silent and free.
    Functional::Maybe::Maybe<std::shared_ptr<Sound::AudioSource>> Play(
        const AudioClips::AudioClipRequest& audioClipRequest) override;
    void Pause() override;
    void Resume() override;
    void Mute() override;
    void UnMute() override;
    void Stop() override;

    const std::string& GetId() const { return id_; }
    // In creation order; empty before Initialize.
    const std::vector<std::shared_ptr<Sound::AudioSource>>& Sources() const { return pool_; }

  private:
    ::Reactive::Observable<AudioSources::AudioSourceSettings> ResolveSettings(
        const AudioClips::AudioClipRequest& request) const;
    ::Reactive::Observable<AudioSources::AudioSourceSettings> SettingsFromRepository(
        const AudioClips::AudioClipRequest& request) const;

    std::vector<std::shared_ptr<Sound::AudioSource>> pool_;
    // Per source of the pool, a play taken on it whose settings are not applied yet. Shared with
    // the queued settings tasks, which may run after the controller has gone.
    struct PendingPlay {
        bool reserved = false;
        ::Reactive::DisposablePtr task;
    };
    std::shared_ptr<std::vector<PendingPlay>> pending_ =
        std::make_shared<std::vector<PendingPlay>>();
    std::string id_;
    std::shared_ptr<Repositories::IAudioClipsRepository> repository_;
    std::shared_ptr<AudioClipLoaders::IAudioClipLoaderService> loader_;
};

}  // namespace Norvale::Audio::Controllers

#pragma once
// Builds a controller from its settings asset: "Audio/SoundFxSettings.asset" is read from the
// resource "Audio/SoundFxSettings", and the controller is a new scene object of the current world
// named after the asset's id. Without a loader the clips load from the resources; without a
// repository the controller gets a new in-memory one.

#include "toolkit/audio/IAudioControllerFactory.h"

namespace Norvale::Audio::Factories {

class VantaAudioControllerFactory final : public IAudioControllerFactory {
  public:
    // Throws System::Exception ("AudioController in : <path> does not exists.") when there is no
    // such asset, and AudioClipAlreadyExistsException when the asset repeats a clip id; no scene
    // object is left behind either way.
    std::shared_ptr<Controllers::IAudioController> Create(
        const std::string& controllerResourcesPath) override;
    std::shared_ptr<Controllers::IAudioController> Create(
        const std::string& controllerResourcesPath,
        std::shared_ptr<AudioClipLoaders::IAudioClipLoaderService> audioClipLoaderService) override;
    std::shared_ptr<Controllers::IAudioController> Create(
        const std::string& controllerResourcesPath,
        std::shared_ptr<AudioClipLoaders::IAudioClipLoaderService> audioClipLoaderService,
        std::shared_ptr<Repositories::IAudioClipsRepository> audioClipsRepository) override;
};

}  // namespace Norvale::Audio::Factories

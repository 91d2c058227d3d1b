/*
 * Offers three ways to build a controller from one settings path, differing in what the caller
 * supplies besides it: nothing, the clip loader, or the loader and the repository.
 */
#pragma once

#include "toolkit/audio/IAudioController.h"

#include <memory>
#include <string>

namespace Norvale::Audio::Factories {

// Builds an initialised controller from the settings asset at a resources path.
class IAudioControllerFactory {
  public:
    virtual ~IAudioControllerFactory() = default;
    virtual std::shared_ptr<Controllers::IAudioController> Create(
        const std::string& controllerResourcesPath) = 0;
    virtual std::shared_ptr<Controllers::IAudioController> Create(
        const std::string& controllerResourcesPath,
        std::shared_ptr<AudioClipLoaders::IAudioClipLoaderService> audioClipLoaderService) = 0;
    // The repository passed in receives the asset's clip entries, so ids it already holds can
    // clash with them.
    virtual std::shared_ptr<Controllers::IAudioController> Create(
        const std::string& controllerResourcesPath,
        std::shared_ptr<AudioClipLoaders::IAudioClipLoaderService> audioClipLoaderService,
        std::shared_ptr<Repositories::IAudioClipsRepository> audioClipsRepository) = 0;
};

}  // namespace Norvale::Audio::Factories

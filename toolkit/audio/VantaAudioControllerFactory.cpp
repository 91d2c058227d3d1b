/*
 * Turns a settings asset into a controller living on its own scene object, named after the asset's
 * id. The two shorter overloads supply defaults and pass on to the last, which does the work. Each
 * successful call makes a new object, so building twice from one asset gives two controllers with
 * the same id.
 */
#include "toolkit/audio/VantaAudioControllerFactory.h"

#include "platform_if/resources/JsonAsset.h"
#include "platform_if/scene/World.h"
#include "toolkit/audio/InMemoryAudioClipsRepository.h"
#include "toolkit/audio/ResourcesAudioClipLoadService.h"
#include "toolkit/audio/ScriptableAudioSettings.h"
#include "toolkit/audio/VantaAudioController.h"

namespace Norvale::Audio::Factories {

using AudioClips::Scriptables::ScriptableAudioSettings;

namespace {

// Only the last segment's extension goes: "Audio/v1.2/Music" keeps its folder's dot.
std::string WithoutExtension(const std::string& path) {
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    // In "Audio/v1.2/Music" the dot at 8 precedes the slash at 10, so the path is returned whole;
    // "Audio/SoundFx.json" has its dot at 13 and becomes "Audio/SoundFx". The test for a missing
    // slash matters because npos is the largest value: without it "Music.json" would keep its
    // extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

}  // namespace

std::shared_ptr<Controllers::IAudioController> VantaAudioControllerFactory::Create(
    const std::string& controllerResourcesPath) {
    return Create(controllerResourcesPath,
                  std::make_shared<AudioClipLoaders::ResourcesAudioClipLoadService>());
}

std::shared_ptr<Controllers::IAudioController> VantaAudioControllerFactory::Create(
    const std::string& controllerResourcesPath,
    std::shared_ptr<AudioClipLoaders::IAudioClipLoaderService> audioClipLoaderService) {
    // A fresh repository per controller lets two controllers use the same clip id without a clash.
    return Create(controllerResourcesPath, std::move(audioClipLoaderService),
                  std::make_shared<Repositories::InMemoryAudioClipsRepository>());
}

std::shared_ptr<Controllers::IAudioController> VantaAudioControllerFactory::Create(
    const std::string& controllerResourcesPath,
    std::shared_ptr<AudioClipLoaders::IAudioClipLoaderService> audioClipLoaderService,
    std::shared_ptr<Repositories::IAudioClipsRepository> audioClipsRepository) {
    auto asset =
        Engine::Resources::Load<ScriptableAudioSettings>(WithoutExtension(controllerResourcesPath));
    if (!asset) {
        throw System::Exception("AudioController in : " + controllerResourcesPath +
                                " does not exists.");
    }
    const Controllers::AudioControllerSettings settings(asset->Id, asset->AudioSourceQuantity,
                                                        std::move(asset->Clips));
    auto object = Scene::World::Current().CreateObject(settings.Id());
    auto controller = object->AddComponent<Controllers::VantaAudioController>();
    // The object already exists when Initialize throws, as on a repeated clip id. Deactivating it
    // hides the controller from RuntimeAudioControllers::Get, which skips inactive ones.
    try {
        controller->Initialize(settings, std::move(audioClipLoaderService),
                               std::move(audioClipsRepository));
    } catch (...) {
        // A controller without its pool must not be found by id later.
        object->SetActive(false);
        Scene::Destroy(*object);
        throw;
    }
    return controller;
}

}  // namespace Norvale::Audio::Factories

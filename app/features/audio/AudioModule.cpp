/*
 * Creates both channels over one shared LocalStorage, reapplies each stored mute and registers the
 * finished wrappers. LocalStorage must be registered before Initialize, which resolves it first.
 */
#include "app/features/audio/AudioModule.h"

#include "app/di/DependencyManager.h"
#include "app/features/audio/AudioControllerExt.h"
#include "toolkit/audio/VantaAudioControllerFactory.h"

namespace Norvale::Features::Audio {
namespace {

std::shared_ptr<AudioControllerExt> Channel(
    const std::string& settingsPath, const std::string& id,
    const std::shared_ptr<Application::LocalStorage>& storage) {
    auto controller = std::make_shared<AudioControllerExt>(
        Norvale::Audio::Factories::VantaAudioControllerFactory().Create(settingsPath), id, storage);
    // IsMuted reads storage, so the stored switch reaches the new controller only through this
    // call, which also writes the same 0 back.
    if (controller->IsMuted()) controller->Mute();
    return controller;
}

}  // namespace

void AudioModule::Initialize() {
    using Application::DependencyManager;
    const auto storage = DependencyManager::Resolve<Application::LocalStorage>();
    const auto soundFx = Channel(SoundFxSettings, SoundFxId, storage);
    const auto music = Channel(MusicSettings, MusicId, storage);
    DependencyManager::RegisterInstance<SoundFxController>(soundFx);
    DependencyManager::RegisterInstance<MusicController>(music);
}

}  // namespace Norvale::Features::Audio

#pragma once
// What the HUD's tests share: a virtual-clock scene, a registry with the application bus and an
// effects channel that records what it is asked to play.
//
// - Tests: `Norvale::Testing::Hud::HudTest` (`testing/HudTestSupport.h`) gives a virtual-clock
//   scene, the registry with the bus, a recording `SoundFxController` (`sounds->played`) and
//   `Run(seconds)` in 10 ms frames.

#include "app/di/DependencyManager.h"
#include "app/features/audio/AudioChannels.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/values/UserInventoryProvider.h"
#include "host/scene/SceneHost.h"
#include "platform_if/rx/BehaviorSubject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Norvale::Testing::Hud {

// An inventory that stays empty until a test pushes a value into `subject`.
class EmptyInventory final : public Application::UserInventoryProvider {
  public:
    Reactive::Observable<Application::UserInventory> GetUserInventory() override {
        return subject->AsObservable();
    }
    Functional::Maybe::Maybe<Application::UserInventory> GetLastKnownUserInventory()
        const override {
        return Functional::Maybe::ToMaybe(subject->Value());
    }
    std::shared_ptr<Reactive::BehaviorSubject<Application::UserInventory>> subject =
        std::make_shared<Reactive::BehaviorSubject<Application::UserInventory>>(
            Application::UserInventory::Empty());
};

// An audio channel (effects or music) that keeps every request it is asked to play.
template <class Channel>
class RecordingAudioChannel final : public Channel {
  public:
    void Initialize(const Norvale::Audio::Controllers::AudioControllerSettings&,
                    std::shared_ptr<Norvale::Audio::AudioClipLoaders::IAudioClipLoaderService>,
                    std::shared_ptr<Norvale::Audio::Repositories::IAudioClipsRepository>) override {
    }
    Functional::Maybe::Maybe<std::shared_ptr<Sound::AudioSource>> Play(
        const Norvale::Audio::AudioClips::AudioClipRequest& request) override {
        played.push_back(request);
        return Functional::Maybe::Nothing;
    }
    void Pause() override {}
    void Resume() override {}
    void Mute() override {}
    void UnMute() override {}
    void Stop() override {}

    std::vector<Norvale::Audio::AudioClips::AudioClipRequest> played;
};

using RecordingSoundFx = RecordingAudioChannel<Features::Audio::SoundFxController>;
using RecordingMusic = RecordingAudioChannel<Features::Audio::MusicController>;

class HudTest : public ::testing::Test {
  protected:
    HudTest() {
        Application::DependencyManager::Register<Application::ApplicationEventBus,
                                                 Application::VantaApplicationEventBus>();
        Application::DependencyManager::RegisterInstance<Features::Audio::SoundFxController>(
            sounds);
        bus = Application::DependencyManager::Resolve<Application::ApplicationEventBus>();
    }

    Scene::World& World() { return host.World(); }
    // Frames of 10 ms, so that times land on the virtual clock within one frame.
    void Run(float seconds) { host.RunFrames(static_cast<int>(seconds * 100.0f + 0.5f), 0.01f); }

    Host::ScopedSceneHost host;
    Application::ScopedDependencyRegistry registry;
    std::shared_ptr<RecordingSoundFx> sounds = std::make_shared<RecordingSoundFx>();
    std::shared_ptr<Application::ApplicationEventBus> bus;
};

}  // namespace Norvale::Testing::Hud

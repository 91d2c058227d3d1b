/*
 * Exercises both audio channels, the music player and the effects player against a scene host,
 * wave clips, resource files and preferences in a temporary database. Start plays the part of
 * launching the client, so calling it again within a test shows what survives a restart. Sound is
 * checked on the library controller's sources, which Library and Playing look up after Frames has
 * moved the scene on.
 */
#include "app/di/DependencyManager.h"
#include "app/features/audio/AudioControllerExt.h"
#include "app/features/audio/AudioModule.h"
#include "app/features/audio/MusicPlayer.h"
#include "app/features/audio/SoundSfxPlayer.h"
#include "app/shared/storage/VantaLocalStorage.h"
#include "host/audio/WaveClipStore.h"
#include "host/prefs/SqlitePreferences.h"
#include "host/resources/FileResourceStore.h"
#include "host/scene/SceneHost.h"
#include "platform_if/audio/AudioClips.h"
#include "platform_if/prefs/Preferences.h"
#include "platform_if/resources/Resources.h"
#include "testing/TemporaryDirectory.h"
#include "toolkit/audio/VantaAudioController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Norvale::Features::Audio {
namespace {

using Application::DependencyManager;
using Norvale::Audio::Controllers::VantaAudioController;

class AudioTest : public ::testing::Test {
  protected:
    // The members declared below, such as the scene host and the preferences, are already built
    // when this body runs, and Start needs them.
    AudioTest() { Start(); }

    // One start of the client's audio: a fresh registry over the same device storage.
    void Start() {
        // Ends the old registry's scope before the next one opens; assigning alone would construct
        // the new one while the old was still alive.
        registry_.reset();
        registry_ = std::make_unique<Application::ScopedDependencyRegistry>();
        DependencyManager::Register<Application::LocalStorage, Application::VantaLocalStorage>();
        AudioModule().Initialize();
    }

    // Casts the registered key type back to the wrapper, which adds IsMuted and Id; the result is
    // null if something else is registered.
    std::shared_ptr<AudioControllerExt> Channel(bool music) {
        if (music) {
            return std::dynamic_pointer_cast<AudioControllerExt>(
                DependencyManager::Resolve<MusicController>());
        }
        return std::dynamic_pointer_cast<AudioControllerExt>(
            DependencyManager::Resolve<SoundFxController>());
    }

    // The library controller of the channel made last under that name ("Music", "SoundFx").
    std::shared_ptr<VantaAudioController> Library(const std::string& id) {
        // The loop has no early exit, so a later match replaces an earlier one; after a second
        // Start two controllers may carry the same name.
        std::shared_ptr<VantaAudioController> found;
        for (const auto& controller : host_.World().FindObjectsOfType<VantaAudioController>()) {
            if (controller->GetId() == id) found = controller;
        }
        return found;
    }

    // The source of `controller` playing `clip`, or null.
    static std::shared_ptr<Sound::AudioSource> Playing(const VantaAudioController& controller,
                                                       const Sound::AudioClipPtr& clip) {
        for (const auto& source : controller.Sources()) {
            if (source->IsPlaying() && source->Clip() == clip) return source;
        }
        return nullptr;
    }

    std::shared_ptr<Shared::MusicPlayer> MakeMusicPlayer() {
        auto player =
            host_.World().CreateObject("MusicPlayer")->AddComponent<Shared::MusicPlayer>();
        player->dashboardMusic = Engine::AudioClips::Load("Audio/Clips/theme");
        player->gameMusic = Engine::AudioClips::Load("Audio/Clips/race");
        return player;
    }

    void Frames(int count = 2) { host_.RunFrames(count, 0.05f); }

    // Declaration order matters: the database lives in directory_, which must exist before
    // preferences_ and outlive it. Destruction runs backwards, so the registry goes first and the
    // scene host last.
    Host::ScopedSceneHost host_;
    Testing::TemporaryDirectory directory_{"audio"};
    Engine::ScopedPreferences preferences_{
        std::make_shared<Host::SqlitePreferences>(directory_.Path() / "p.db")};
    Engine::ScopedResourceStore resources_{std::make_shared<Host::FileResourceStore>()};
    Engine::ScopedAudioClipStore clips_{std::make_shared<Host::WaveClipStore>()};
    std::unique_ptr<Application::ScopedDependencyRegistry> registry_;
};

TEST_F(AudioTest, OneWrapperPerChannelUnderItsKeyAndIdOverItsOwnController) {
    EXPECT_EQ(Channel(false)->Id(), "sfx");
    EXPECT_EQ(Channel(true)->Id(), "music");
    EXPECT_NE(Library("SoundFx"), nullptr);
    EXPECT_NE(Library("Music"), nullptr);
}

TEST_F(AudioTest, MusicIsOnAtFirstStartAndAMuteIsStoredAndAppliedAtTheNextStart) {
    auto player = MakeMusicPlayer();
    // Start-up only reads the switch, with on as the default, so no key has been written yet.
    EXPECT_FALSE(Engine::Preferences::HasKey("music"));
    EXPECT_FALSE(Channel(true)->IsMuted());
    player->PlayDashboardMusic();
    Frames();
    const auto playing = Playing(*Library("Music"), player->dashboardMusic);
    ASSERT_NE(playing, nullptr);
    EXPECT_TRUE(playing->IsAudible());

    Channel(true)->Mute();
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Engine::Preferences::GetInt("music", -1), 0);
    EXPECT_FALSE(playing->IsAudible());
    EXPECT_FALSE(Channel(false)->IsMuted());

    Start();
    EXPECT_TRUE(Channel(true)->IsMuted());
    EXPECT_FALSE(Channel(false)->IsMuted());
    auto restarted = MakeMusicPlayer();
    // The old player keeps the controller of the first start, whereas the new one resolves its own
    // on its first play.
    host_.World().Destroy(*player->GameObject());
    Frames(1);
    restarted->PlayDashboardMusic();
    Frames();
    const auto silent = Playing(*Library("Music"), restarted->dashboardMusic);
    // A muted channel still plays its source, only inaudibly, which is why UnMute below makes the
    // same source heard without another play.
    ASSERT_NE(silent, nullptr);
    EXPECT_FALSE(silent->IsAudible());

    Channel(true)->UnMute();
    EXPECT_EQ(Engine::Preferences::GetInt("music", -1), 1);
    EXPECT_TRUE(silent->IsAudible());
}

TEST_F(AudioTest, TheSameTrackGoesOnAndAnotherOneRestartsTheFirstFromItsBeginning) {
    auto player = MakeMusicPlayer();
    player->PlayDashboardMusic();
    // Four frames of 0.05 s give the track about 0.2 s of playing time to compare with later.
    Frames(4);
    const auto dashboard = Playing(*Library("Music"), player->dashboardMusic);
    ASSERT_NE(dashboard, nullptr);
    EXPECT_TRUE(dashboard->Loop());
    const float time = dashboard->Time();
    EXPECT_GT(time, 0.0f);

    player->PlayDashboardMusic();
    Frames(1);
    // PlayClip returned early because the clip equals the last one played, so the count stays at 1
    // and the time runs on.
    EXPECT_EQ(dashboard->PlayCount(), 1);
    EXPECT_GT(dashboard->Time(), time);

    player->PlayGameMusic();
    Frames();
    EXPECT_EQ(Playing(*Library("Music"), player->dashboardMusic), nullptr);
    ASSERT_NE(Playing(*Library("Music"), player->gameMusic), nullptr);
    EXPECT_EQ(player->LastPlayedClip(), player->gameMusic);

    player->PlayDashboardMusic();
    Frames(1);
    const auto again = Playing(*Library("Music"), player->dashboardMusic);
    ASSERT_NE(again, nullptr);
    EXPECT_LT(again->Time(), time);
}

TEST_F(AudioTest, PauseAndResumeActOnlyOnceAPlayHasResolvedTheChannel) {
    auto player = MakeMusicPlayer();
    // No channel is held yet, so both calls return without doing anything.
    player->PauseMusic();
    player->ResumeMusic();
    player->PlayDashboardMusic();
    Frames();
    const auto dashboard = Playing(*Library("Music"), player->dashboardMusic);
    ASSERT_NE(dashboard, nullptr);
    player->PauseMusic();
    EXPECT_TRUE(dashboard->IsPaused());
    player->ResumeMusic();
    EXPECT_TRUE(dashboard->IsPlaying());
    EXPECT_EQ(Shared::MusicPlayer::Instance(), player);
}

TEST_F(AudioTest, EffectsPlayOnceAtTheirPitchAndAMissingClipPlaysNothing) {
    const auto click = Engine::AudioClips::Load("Audio/Clips/click");
    auto sfx = host_.World().CreateObject("Sfx")->AddComponent<Shared::SoundSfxPlayer>();
    struct Case {
        void (Shared::SoundSfxPlayer::*play)(const Sound::AudioClipPtr&);
        float pitch;
    };
    for (const Case& c : {Case{&Shared::SoundSfxPlayer::PlayAudioClip, 1.0f},
                          Case{&Shared::SoundSfxPlayer::PlayAudioClipMediumPitch, 1.2f},
                          Case{&Shared::SoundSfxPlayer::PlayAudioClipHighPitch, 1.4f}}) {
        // The rounds share one clip, so without this Stop, Playing could return the source of the
        // previous pitch.
        Library("SoundFx")->Stop();
        ((*sfx).*c.play)(click);
        Frames(1);
        const auto source = Playing(*Library("SoundFx"), click);
        ASSERT_NE(source, nullptr);
        EXPECT_FLOAT_EQ(source->Pitch(), c.pitch);
        EXPECT_FALSE(source->Loop());
        EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    }
    // Silences the last round's click, which could otherwise fail the check that no source is
    // playing.
    Library("SoundFx")->Stop();
    sfx->PlayAudioClipHighPitch(nullptr);
    Frames(1);
    for (const auto& source : Library("SoundFx")->Sources()) EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace Norvale::Features::Audio

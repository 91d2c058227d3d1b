/*
 * Tests the controller's pool of sources and the factory that builds a controller from a settings
 * asset. Play picks a free source and resolves the clip at once, but the source receives its
 * settings and starts only in the next frame, so most tests call Play, then Frame, then inspect
 * Sources. Loader and repository are shared through the fixture, which lets tests count loads and
 * see which clips were found.
 */
#include "host/audio/WaveClipStore.h"
#include "host/resources/FileResourceStore.h"
#include "host/scene/SceneHost.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/scene/World.h"
#include "toolkit/audio/AudioErrors.h"
#include "toolkit/audio/InMemoryAudioClipsRepository.h"
#include "toolkit/audio/ResourcesAudioClipLoadService.h"
#include "toolkit/audio/VantaAudioController.h"
#include "toolkit/audio/VantaAudioControllerFactory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Audio::Controllers {
namespace {

using AudioClips::AudioClipRequest;
using AudioClips::IdentifiedAudioClip;

// The default 10 seconds outlast the few 0.02 second frames a test runs, so a clip ends only where
// a test asks for a short one.
Sound::AudioClipPtr MakeClip(const std::string& name, float length = 10) {
    return std::make_shared<const Sound::AudioClip>(name, length, 44100, 2);
}

// Loads from the resources and counts how often it was asked.
class CountingLoader final : public AudioClipLoaders::IAudioClipLoaderService {
  public:
    ::Reactive::Observable<IdentifiedAudioClip> Load(
        const IdentifiedAudioClip& audioClip) override {
        // Counted before the inner call, so a load that fails counts too.
        ++loads;
        return inner.Load(audioClip);
    }
    int loads = 0;
    AudioClipLoaders::ResourcesAudioClipLoadService inner;
};

class AudioControllerTest : public ::testing::Test {
  protected:
    // Each controller made here uses the fixture's single repository. Two calls in one test with
    // entries of the same id would raise AudioClipAlreadyExistsException from the second
    // Initialize.
    std::shared_ptr<VantaAudioController> Make(int sources,
                                               std::vector<IdentifiedAudioClip> clips = {}) {
        auto controller =
            host.World().CreateObject("Channel")->AddComponent<VantaAudioController>();
        controller->Initialize(AudioControllerSettings("Channel", sources, std::move(clips)),
                               loader, repository);
        return controller;
    }
    // Runs one frame of 0.02 seconds, in which waiting plays receive their settings and start.
    void Frame() { host.RunFrames(1, 0.02f); }

    // Declared first, so the scene host is destroyed last, after the stores, the loader and the
    // repository.
    Host::ScopedSceneHost host;
    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    Engine::ScopedAudioClipStore clipStore{std::make_shared<Host::WaveClipStore>()};
    std::shared_ptr<CountingLoader> loader = std::make_shared<CountingLoader>();
    std::shared_ptr<Repositories::InMemoryAudioClipsRepository> repository =
        std::make_shared<Repositories::InMemoryAudioClipsRepository>();
};

TEST_F(AudioControllerTest, PlaysAClipWithTheRequestSettingsOnceTheMainThreadHasRun) {
    auto controller = Make(2);
    const auto clip = MakeClip("jump");
    const auto source = controller->Play(AudioClipRequest::WithClip(clip)
                                             .WithVolume(0.4f)
                                             .WithPitch(1.2f)
                                             .WithPanStereo(-0.5f)
                                             .Loopeable());
    ASSERT_TRUE(source.HasValue());
    EXPECT_EQ(source.Value(), controller->Sources()[0]);
    // The source is already chosen and returned, but stays silent until the frame has run.
    EXPECT_FALSE(source.Value()->IsPlaying());

    Frame();
    const auto& played = *source.Value();
    EXPECT_TRUE(played.IsAudible());
    EXPECT_EQ(played.Clip(), clip);
    EXPECT_EQ(played.Volume(), 0.4f);
    EXPECT_EQ(played.Pitch(), 1.2f);
    EXPECT_EQ(played.PanStereo(), -0.5f);
    EXPECT_TRUE(played.Loop());
    EXPECT_FALSE(played.PlayOnAwake());
}

TEST_F(AudioControllerTest, TwoPlaysInOneFrameSoundOnTwoSources) {
    auto controller = Make(3);
    const auto first = controller->Play(AudioClipRequest::WithClip(MakeClip("a")));
    const auto second = controller->Play(AudioClipRequest::WithClip(MakeClip("b")));
    ASSERT_TRUE(first.HasValue() && second.HasValue());
    // A source counts as taken from the moment Play returns it, though it is not playing yet.
    // Otherwise the second play would pick the first source again and replace its clip.
    EXPECT_NE(first.Value(), second.Value());
    Frame();
    EXPECT_EQ(first.Value()->Clip()->Name(), "a");
    EXPECT_EQ(second.Value()->Clip()->Name(), "b");
    EXPECT_TRUE(first.Value()->IsPlaying());
    EXPECT_TRUE(second.Value()->IsPlaying());
}

TEST_F(AudioControllerTest, AFullPoolPlaysNothingAndInterruptsNothing) {
    // A controller without sources answers nothing instead of raising an error.
    EXPECT_TRUE(Make(0)->Play(AudioClipRequest::WithClip(MakeClip("a"))).IsNothing());

    auto controller = Make(2);
    controller->Play(AudioClipRequest::WithClip(MakeClip("a")));
    controller->Play(AudioClipRequest::WithClip(MakeClip("b")));
    // Refused while both sources are only reserved, and again after the frame, when both are
    // really playing.
    EXPECT_TRUE(controller->Play(AudioClipRequest::WithClip(MakeClip("c"))).IsNothing());
    Frame();
    EXPECT_TRUE(controller->Play(AudioClipRequest::WithClip(MakeClip("c"))).IsNothing());
    Frame();
    EXPECT_EQ(controller->Sources()[0]->Clip()->Name(), "a");
    EXPECT_EQ(controller->Sources()[1]->Clip()->Name(), "b");
    // A count of 1 shows that the refused plays did not restart the first source.
    EXPECT_EQ(controller->Sources()[0]->PlayCount(), 1);
}

TEST_F(AudioControllerTest, ASourceIsFreeAgainWhenItsClipEnds) {
    auto controller = Make(1);
    controller->Play(AudioClipRequest::WithClip(MakeClip("short", 0.05f)));
    Frame();
    EXPECT_TRUE(controller->Sources()[0]->IsPlaying());
    // Three more frames add 0.06 seconds, which is past the clip's 0.05, so the source stops and
    // can be taken again.
    host.RunFrames(3, 0.02f);
    EXPECT_FALSE(controller->Sources()[0]->IsPlaying());
    EXPECT_TRUE(controller->Play(AudioClipRequest::WithClip(MakeClip("next"))).HasValue());
}

TEST_F(AudioControllerTest, PauseFreesEverySourceAndResumeGoesOnWithTheOthers) {
    auto controller = Make(2);
    controller->Play(AudioClipRequest::WithClip(MakeClip("a")));
    controller->Play(AudioClipRequest::WithClip(MakeClip("b")));
    Frame();
    controller->Pause();
    // A paused source does not report itself as playing, so Play treats it as free.
    EXPECT_FALSE(controller->Sources()[0]->IsPlaying());
    EXPECT_FALSE(controller->Sources()[1]->IsPlaying());

    // The new clip takes source 0, where "a" was paused, so "a" cannot be resumed any more.
    const auto taken = controller->Play(AudioClipRequest::WithClip(MakeClip("c")));
    EXPECT_EQ(taken.Value(), controller->Sources()[0]);
    Frame();
    // Resume must leave source 0 to "c" and continue only "b" on source 1.
    controller->Resume();
    EXPECT_EQ(controller->Sources()[0]->Clip()->Name(), "c");
    EXPECT_TRUE(controller->Sources()[0]->IsPlaying());
    EXPECT_TRUE(controller->Sources()[1]->IsPlaying());
    EXPECT_EQ(controller->Sources()[1]->Clip()->Name(), "b");
}

TEST_F(AudioControllerTest, MuteHoldsForLaterPlaysUntilUnMute) {
    auto controller = Make(2);
    // Muted before anything plays, so the mute has to be kept for sources that start later.
    controller->Mute();
    controller->Play(AudioClipRequest::WithClip(MakeClip("a")));
    Frame();
    EXPECT_TRUE(controller->Sources()[0]->IsPlaying());
    // A muted source still plays and holds its place in the pool; it is only inaudible.
    EXPECT_FALSE(controller->Sources()[0]->IsAudible());
    controller->UnMute();
    EXPECT_TRUE(controller->Sources()[0]->IsAudible());
}

TEST_F(AudioControllerTest, StopThenPlayTakesTheFirstSource) {
    auto controller = Make(2);
    controller->Play(AudioClipRequest::WithClip(MakeClip("a")));
    controller->Play(AudioClipRequest::WithClip(MakeClip("b")));
    Frame();
    controller->Stop();
    // Stop reaches every source, not just the first.
    EXPECT_FALSE(controller->Sources()[1]->IsPlaying());
    EXPECT_EQ(controller->Play(AudioClipRequest::WithClip(MakeClip("c"))).Value(),
              controller->Sources()[0]);
}

TEST_F(AudioControllerTest, StopCancelsAPlayStillWaitingForItsSettings) {
    auto controller = Make(2);
    controller->Play(AudioClipRequest::WithClip(MakeClip("a")));
    // The play has reserved source 0 but no frame has run. Stop has to drop the waiting start as
    // well, or the next frame would play "a" after all.
    controller->Stop();
    Frame();
    EXPECT_FALSE(controller->Sources()[0]->IsPlaying());
    // The cancelled play also gave its reservation back, so source 0 is the first free one again.
    EXPECT_EQ(controller->Play(AudioClipRequest::WithClip(MakeClip("b"))).Value(),
              controller->Sources()[0]);
    Frame();
    EXPECT_EQ(controller->Sources()[0]->Clip()->Name(), "b");
}

TEST_F(AudioControllerTest, AClipObjectWinsOverItsName) {
    auto controller = Make(1);
    // No entry is called "nowhere", so a lookup by name would raise an error. The play goes
    // through because the clip object is used first.
    controller->Play(AudioClipRequest(
        MakeClip("object"), Functional::Maybe::ToMaybe(std::string("nowhere")), 1, false, 1, 0));
    Frame();
    EXPECT_EQ(controller->Sources()[0]->Clip()->Name(), "object");
}

TEST_F(AudioControllerTest, AnEntrysOwnSettingsReplaceTheRequestsButLoopingFollowsTheRequest) {
    // The last flag lets the entry's own volume, pitch and pan replace those of the request: 0.5
    // is played although the request asks for 0.9.
    IdentifiedAudioClip entry("coin", "", MakeClip("coin"), false, true);
    entry.AudioClipSettings = {0.5f, 0.8f, 0.25f, false};
    IdentifiedAudioClip plain("step", "", MakeClip("step"), false, false);
    // These values must be ignored, since this entry does not override. Its Loop of true has no
    // effect either, because looping comes from the request.
    plain.AudioClipSettings = {0.1f, 0.1f, 0.1f, true};
    auto controller = Make(2, {entry, plain});

    controller->Play(AudioClipRequest::WithName("coin").WithVolume(0.9f).Loopeable());
    controller->Play(AudioClipRequest::WithName("step").WithVolume(0.9f));
    Frame();
    const auto& own = *controller->Sources()[0];
    EXPECT_EQ(own.Volume(), 0.5f);
    EXPECT_EQ(own.Pitch(), 0.8f);
    EXPECT_EQ(own.PanStereo(), 0.25f);
    // The entry says no loop and the request says loop; the request decides.
    EXPECT_TRUE(own.Loop());
    const auto& requested = *controller->Sources()[1];
    EXPECT_EQ(requested.Volume(), 0.9f);
    EXPECT_EQ(requested.Pitch(), 1.0f);
    EXPECT_FALSE(requested.Loop());
}

TEST_F(AudioControllerTest, ACachedEntryLoadsOnceAndAnUncachedOneOnEveryPlay) {
    // Both entries start without a clip and name the same locator; they differ only in the flag
    // that keeps a loaded clip.
    auto controller =
        Make(4, {IdentifiedAudioClip("cached", "Audio/Clips/click", nullptr, true, false),
                 IdentifiedAudioClip("fresh", "Audio/Clips/click", nullptr, false, false)});
    controller->Play(AudioClipRequest::WithName("cached"));
    controller->Play(AudioClipRequest::WithName("cached"));
    // The first play loads the clip and keeps it in the entry, so the second needs no load.
    EXPECT_EQ(loader->loads, 1);
    controller->Play(AudioClipRequest::WithName("fresh"));
    controller->Play(AudioClipRequest::WithName("fresh"));
    // Two plays of the uncached entry add two loads to the one before: 1 + 2 = 3.
    EXPECT_EQ(loader->loads, 3);
    Frame();
    EXPECT_EQ(controller->Sources()[3]->Clip()->Name(), "Audio/Clips/click");
}

TEST_F(AudioControllerTest, AMissingClipRaisesToTheCallerAndLeavesTheSourceSilentAndFree) {
    auto controller =
        Make(1, {IdentifiedAudioClip("lost", "Audio/Clips/lost", nullptr, false, false)});
    // The id is unknown to the repository, so the error comes from the lookup, before any load.
    EXPECT_THROW(controller->Play(AudioClipRequest::WithName("absent")),
                 Errors::AudioClipNotFoundException);
    // This id is held, so the lookup succeeds and the error comes from the loader. It leaves
    // through Play itself, not through a later frame.
    try {
        controller->Play(AudioClipRequest::WithName("lost"));
        ADD_FAILURE() << "the play of a clip missing from the resources went through";
    } catch (const System::Exception& error) {
        EXPECT_THAT(error.what(), ::testing::StartsWith("AudioClip in: Audio/Clips/lost"));
    }
    Frame();
    EXPECT_FALSE(controller->Sources()[0]->IsPlaying());
    // With a single source, this play gets one only if both failed plays left it free.
    EXPECT_TRUE(controller->Play(AudioClipRequest::WithClip(MakeClip("a"))).HasValue());
}

TEST_F(AudioControllerTest, ARepeatedClipIdFailsInitializeBeforeThePoolExists) {
    // Set up by hand instead of through Make, because the Initialize call itself is expected to
    // throw.
    auto controller = host.World().CreateObject("Channel")->AddComponent<VantaAudioController>();
    EXPECT_THROW(controller->Initialize(
                     AudioControllerSettings("Channel", 3,
                                             {IdentifiedAudioClip("a", "", nullptr, false, false),
                                              IdentifiedAudioClip("a", "", nullptr, false, false)}),
                     loader, repository),
                 Errors::AudioClipAlreadyExistsException);
    // Entries are stored before the sources are created, so a repeated id leaves the controller
    // with no sources at all.
    EXPECT_TRUE(controller->Sources().empty());
}

TEST_F(AudioControllerTest, TheFactoryBuildsFromTheAssetWithoutItsExtension) {
    Factories::VantaAudioControllerFactory factory;
    // Create returns a more general type, and the cast is needed to reach Sources. It gives null
    // for another kind of controller, which the assertion below catches.
    auto controller = std::dynamic_pointer_cast<VantaAudioController>(
        factory.Create("Audio/MusicSettings.asset"));
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GameObject()->Name(), "Music");
    EXPECT_EQ(controller->GetId(), "Music");
    EXPECT_EQ(controller->Sources().size(), 2u);

    controller->Play(AudioClipRequest::WithName("theme").Loopeable());
    Frame();
    // The entry is played by its id "theme", while the loaded clip carries its locator as its
    // name.
    EXPECT_EQ(controller->Sources()[0]->Clip()->Name(), "Audio/Clips/theme");
    EXPECT_TRUE(controller->Sources()[0]->Loop());
}

TEST_F(AudioControllerTest, TheFactoryRefusesAMissingOrBrokenAsset) {
    Factories::VantaAudioControllerFactory factory;
    try {
        factory.Create("Audio/Nothing.asset");
        ADD_FAILURE() << "a missing asset built a controller";
    } catch (const System::Exception& error) {
        EXPECT_STREQ(error.what(), "AudioController in : Audio/Nothing.asset does not exists.");
    }
    // The factory must fail before it creates a scene object, so that no empty one stays behind in
    // the world.
    EXPECT_EQ(host.World().ObjectCount(), 0u);
}

}  // namespace
}  // namespace Norvale::Audio::Controllers

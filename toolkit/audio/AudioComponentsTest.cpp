/*
 * Tests the click components end to end: a widget and its player sit on one scene object, a click
 * goes through the controller registry, and the sound shows up on a real controller's sources.
 * Plays start only when the scene host runs a frame, so each test clicks, calls Frame and then
 * looks at the sources.
 */
#include "host/scene/SceneHost.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/World.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Toggle.h"
#include "toolkit/audio/AudioButton.h"
#include "toolkit/audio/AudioToggle.h"
#include "toolkit/audio/InMemoryAudioClipsRepository.h"
#include "toolkit/audio/ResourcesAudioClipLoadService.h"
#include "toolkit/audio/RuntimeAudioControllers.h"
#include "toolkit/audio/VantaAudioController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Norvale::Audio::Components {
namespace {

using AudioClips::IdentifiedAudioClip;
using Controllers::VantaAudioController;

class AudioComponentsTest : public ::testing::Test {
  protected:
    // The pool has two sources, so a third play at the same time finds none free. The clip lasts 5
    // seconds, far longer than the 0.02 second frames, so no source frees itself during a test.
    // The entry does not override settings, so those of the component apply.
    AudioComponentsTest() {
        auto clip = std::make_shared<const Sound::AudioClip>("tap", 5.0f, 44100, 1);
        controller = host.World().CreateObject("SoundFx")->AddComponent<VantaAudioController>();
        controller->Initialize(
            Controllers::AudioControllerSettings(
                "SoundFx", 2, {IdentifiedAudioClip("tap", "", clip, false, false)}),
            std::make_shared<AudioClipLoaders::ResourcesAudioClipLoadService>(),
            std::make_shared<Repositories::InMemoryAudioClipsRepository>());
    }

    // The ids and settings are filled in after AddComponent, so a player has to read them when the
    // click comes, not when it is created.
    template <class Widget, class Player>
    std::shared_ptr<Widget> Place(const std::string& controllerId) {
        auto object = host.World().CreateUIObject("Widget");
        auto widget = object->AddComponent<Widget>();
        auto player = object->AddComponent<Player>();
        player->AudioControllerId = controllerId;
        player->AudioClipId = "tap";
        // Loop is true here, so a component that passed it on to the request would be caught by
        // the check that the source does not loop.
        player->AudioClipSettings = {0.5f, 1.5f, 0.2f, true};
        return widget;
    }
    int Playing() const {
        int playing = 0;
        for (const auto& source : controller->Sources()) playing += source->IsPlaying() ? 1 : 0;
        return playing;
    }
    void Frame() { host.RunFrames(1, 0.02f); }

    Host::ScopedSceneHost host;
    std::shared_ptr<VantaAudioController> controller;
};

TEST_F(AudioComponentsTest, AButtonClickPlaysTheNamedClipWithItsSettingsNeverLooped) {
    auto button = Place<UI::Button, AudioButton>("SoundFx");
    button->Click();
    Frame();
    const auto& source = *controller->Sources()[0];
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Clip()->Name(), "tap");
    EXPECT_EQ(source.Volume(), 0.5f);
    EXPECT_EQ(source.Pitch(), 1.5f);
    EXPECT_EQ(source.PanStereo(), 0.2f);
    EXPECT_FALSE(source.Loop());
}

TEST_F(AudioComponentsTest, TheRegistryRemembersAControllerItFound) {
    auto button = Place<UI::Button, AudioButton>("SoundFx");
    // This click makes the registry search for the controller and remember it.
    button->Click();
    // Inactive controllers are not searched for: only the remembered one can play now.
    controller->GameObject()->SetActive(false);
    button->Click();
    Frame();
    // Both clicks took a source, so the second one reached the controller although it was
    // inactive.
    EXPECT_EQ(Playing(), 2);
    EXPECT_TRUE(host.UnhandledErrors().empty());
}

TEST_F(AudioComponentsTest, AnIdOfAnotherCaseFindsNoControllerAndTheClickHandlerRaises) {
    auto button = Place<UI::Button, AudioButton>("soundfx");
    // The error leaves through Click itself, so it is caught here rather than looked up among the
    // host's unhandled errors.
    try {
        button->Click();
        ADD_FAILURE() << "a controller was found under another case";
    } catch (const System::Exception& error) {
        EXPECT_STREQ(error.what(),
                     "AudioController soundfx was not initialized or does not exist.");
    }
    Frame();
    EXPECT_EQ(Playing(), 0);
}

TEST_F(AudioComponentsTest, AFullPoolPlaysNothingAndRaisesNothing) {
    auto button = Place<UI::Button, AudioButton>("SoundFx");
    // Clicks one and two take the two sources; the third finds none and is dropped without an
    // error.
    for (int i = 0; i < 3; ++i) button->Click();
    Frame();
    EXPECT_EQ(Playing(), 2);
    EXPECT_TRUE(host.UnhandledErrors().empty());
}

TEST_F(AudioComponentsTest, ADisabledButtonPlaysNothingUntilEnabledAgain) {
    auto button = Place<UI::Button, AudioButton>("SoundFx");
    auto player = button->GetComponent<AudioButton>();
    player->SetEnabled(false);
    button->Click();
    Frame();
    EXPECT_EQ(Playing(), 0);
    player->SetEnabled(true);
    button->Click();
    Frame();
    EXPECT_EQ(Playing(), 1);
}

TEST_F(AudioComponentsTest, AToggleSoundsOnEveryTapButNotOnAValueSetByCode) {
    auto toggle = Place<UI::Toggle, Package::Audio::Components::AudioToggle>("SoundFx");
    // Setting the value off and on from code raises no pointer click, and the component listens
    // only to those.
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    Frame();
    EXPECT_EQ(Playing(), 0);
    toggle->Click();
    toggle->Click();
    Frame();
    EXPECT_EQ(Playing(), 2);
}

TEST_F(AudioComponentsTest, TheRegistryIsRemadeOnceItsObjectIsGone) {
    const auto first = RuntimeAudioControllers::Instance();
    EXPECT_EQ(first, RuntimeAudioControllers::Instance());
    EXPECT_EQ(first->GameObject()->Name(), "RuntimeAudioControllers");
    // The frame after Destroy lets the removal take effect before the registry is asked for again.
    Scene::Destroy(*first->GameObject());
    Frame();
    EXPECT_NE(first, RuntimeAudioControllers::Instance());
}

}  // namespace
}  // namespace Norvale::Audio::Components

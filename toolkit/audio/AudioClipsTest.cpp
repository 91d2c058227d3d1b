/*
 * Tests play requests, clip entries, the in-memory repository and the loader that reads clips from
 * the resources, all without a controller. Repository and loader answer with streams that do their
 * work when subscribed to, so the tests go through ErrorOf and ValueOf, which subscribe and hand
 * back the outcome as a plain value. Calling Add or Update without subscribing changes nothing.
 */
#include "host/audio/WaveClipStore.h"
#include "host/resources/FileResourceStore.h"
#include "platform_if/resources/Resources.h"
#include "toolkit/audio/AudioClipRequest.h"
#include "toolkit/audio/AudioErrors.h"
#include "toolkit/audio/InMemoryAudioClipsRepository.h"
#include "toolkit/audio/ResourcesAudioClipLoadService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Audio {
namespace {

using AudioClips::AudioClipRequest;
using AudioClips::IdentifiedAudioClip;
using Repositories::InMemoryAudioClipsRepository;

Sound::AudioClipPtr MakeClip(const std::string& name) {
    return std::make_shared<const Sound::AudioClip>(name, 1.0f, 44100, 1);
}

// The error a single-value stream ends with, as text; "" when it ends without one.
template <class T>
std::string ErrorOf(const ::Reactive::Observable<T>& stream) {
    // Captured by reference and returned right after Subscribe, so this works only for streams
    // that finish inside the Subscribe call. A stream that ended later would write to a dead
    // local.
    std::string message;
    stream.Subscribe([](const T&) {},
                     [&](std::exception_ptr error) {
                         // An exception_ptr can only be read by throwing it again. An error not
                         // derived from std::exception would escape this handler.
                         try {
                             std::rethrow_exception(error);
                         } catch (const std::exception& e) {
                             message = e.what();
                         }
                     });
    return message;
}

// Subscribes, which runs the stream's work, and returns the last value sent. If the stream ends
// quietly without a value, value() throws std::bad_optional_access and the test fails here.
template <class T>
T ValueOf(const ::Reactive::Observable<T>& stream) {
    std::optional<T> value;
    stream.Subscribe([&](const T& v) { value = v; });
    return value.value();
}

TEST(AudioClipRequestTest, BuildersChangeOneFieldOfACopy) {
    const auto clip = MakeClip("jump");
    const auto request = AudioClipRequest::WithClip(clip);
    EXPECT_EQ(request.AudioClip(), clip);
    EXPECT_EQ(request.Volume(), 1.0f);
    EXPECT_EQ(request.Pitch(), 1.0f);
    EXPECT_EQ(request.PanStereo(), 0.0f);
    EXPECT_FALSE(request.Loop());
    EXPECT_TRUE(request.ClipName().IsNothing());

    const auto higher = request.WithPitch(1.4f);
    EXPECT_EQ(higher.AudioClip(), clip);
    EXPECT_EQ(higher.Pitch(), 1.4f);
    EXPECT_EQ(higher.Volume(), 1.0f);
    // WithPitch(1.4f) went to the copy, so the first request still holds the default pitch of 1.
    EXPECT_EQ(request.Pitch(), 1.0f);

    const auto looped =
        AudioClipRequest::WithName("theme").WithVolume(0.3f).WithPanStereo(-0.5f).Loopeable();
    EXPECT_EQ(looped.ClipName().Value(), "theme");
    EXPECT_EQ(looped.Volume(), 0.3f);
    EXPECT_EQ(looped.PanStereo(), -0.5f);
    EXPECT_TRUE(looped.Loop());
    // A request made from a name has a null clip object, which is how a reader knows to use the
    // name.
    EXPECT_EQ(looped.AudioClip(), nullptr);
}

TEST(IdentifiedAudioClipTest, WithAudioClipKeepsEveryOtherFieldAndLeavesTheOriginal) {
    IdentifiedAudioClip entry("coin", "Audio/Clips/coin", nullptr, true, true);
    entry.Category = "Rewards";
    entry.AudioClipSettings.Volume = 0.5f;
    const auto loaded = entry.WithAudioClip(MakeClip("coin"));
    // The entry passed in keeps its null clip; only the returned copy carries the loaded one.
    EXPECT_EQ(entry.AudioClip, nullptr);
    EXPECT_NE(loaded.AudioClip, nullptr);
    EXPECT_EQ(loaded.Id, "coin");
    EXPECT_EQ(loaded.Category, "Rewards");
    EXPECT_EQ(loaded.ClipLocator, "Audio/Clips/coin");
    EXPECT_TRUE(loaded.CacheOnLoad);
    EXPECT_TRUE(loaded.OverrideAudioSettings);
    EXPECT_EQ(loaded.AudioClipSettings.Volume, 0.5f);
    // The path joins category and id with a slash, here "Rewards" and "coin".
    EXPECT_EQ(loaded.Path(), "Rewards/coin");
    EXPECT_EQ(IdentifiedAudioClip("x", "", nullptr, false, false).Category, "Default");
}

TEST(InMemoryAudioClipsRepositoryTest, AddsOnceByExactIdAndKeepsTheFirstEntry) {
    InMemoryAudioClipsRepository repository;
    EXPECT_EQ(ErrorOf(repository.Add(IdentifiedAudioClip("a", "first", nullptr, false, false))),
              "");
    EXPECT_EQ(ErrorOf(repository.Add(IdentifiedAudioClip("a", "second", nullptr, false, false))),
              "Clip: a already exists.");
    // The refused second add did not overwrite the locator of the first.
    EXPECT_EQ(ValueOf(repository.Get("a")).ClipLocator, "first");
    // Ids compare by exact case, so "A" does not find "a". The message writes " | " after each
    // held id, which is why it also ends with one.
    EXPECT_EQ(ErrorOf(repository.Get("A")),
              "AudioClip with name: A was not found. Available Audios: a | ");
}

TEST(InMemoryAudioClipsRepositoryTest, AListStopsAtItsFirstRepeatedId) {
    InMemoryAudioClipsRepository repository;
    const std::vector<IdentifiedAudioClip> clips{{"a", "", nullptr, false, false},
                                                 {"b", "", nullptr, false, false},
                                                 {"a", "", nullptr, false, false},
                                                 {"c", "", nullptr, false, false}};
    // One unit arrives for each entry stored. The list a, b, a, c gives two units, then the
    // repeated a raises the error.
    int units = 0;
    std::string error;
    repository.Add(clips).Subscribe([&](::Reactive::Unit) { ++units; },
                                    [&](std::exception_ptr e) {
                                        try {
                                            std::rethrow_exception(e);
                                        } catch (const Errors::AudioClipAlreadyExistsException& x) {
                                            error = x.what();
                                        }
                                    });
    EXPECT_EQ(units, 2);
    EXPECT_EQ(error, "Clip: a already exists.");
    // Entries stored before the failure stay, and c was never reached: the held ids are a and b.
    EXPECT_EQ(ErrorOf(repository.Get("missing")),
              "AudioClip with name: missing was not found. Available Audios: a | b | ");
}

TEST(InMemoryAudioClipsRepositoryTest, UpdateReplacesOnlyAHeldEntry) {
    InMemoryAudioClipsRepository repository;
    // With nothing held, the list of available ids in the message is empty.
    EXPECT_EQ(ErrorOf(repository.Update(IdentifiedAudioClip("a", "", nullptr, false, false))),
              "AudioClip with name: a was not found. Available Audios: ");
    // The failed update must not have added the entry by the back door.
    EXPECT_THAT(ErrorOf(repository.Get("a")), ::testing::HasSubstr("was not found"));

    ValueOf(repository.Add(IdentifiedAudioClip("a", "old", nullptr, false, false)));
    ValueOf(repository.Update(IdentifiedAudioClip("a", "new", nullptr, false, false)));
    EXPECT_EQ(ValueOf(repository.Get("a")).ClipLocator, "new");
}

TEST(InMemoryAudioClipsRepositoryTest, NothingRunsBeforeSubscription) {
    InMemoryAudioClipsRepository repository;
    const auto add = repository.Add(IdentifiedAudioClip("a", "", nullptr, false, false));
    // The add stream exists but has no subscriber yet, so the entry is still missing.
    EXPECT_THAT(ErrorOf(repository.Get("a")), ::testing::HasSubstr("was not found"));
    ValueOf(add);
    EXPECT_EQ(ValueOf(repository.Get("a")).Id, "a");
}

// Members are built in the order declared and destroyed in reverse, so both stores exist before
// the loader and outlast it.
class ResourcesAudioClipLoadServiceTest : public ::testing::Test {
  protected:
    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    Engine::ScopedAudioClipStore clips{std::make_shared<Host::WaveClipStore>()};
    AudioClipLoaders::ResourcesAudioClipLoadService loader;
};

TEST_F(ResourcesAudioClipLoadServiceTest, LoadsTheClipAtTheLocator) {
    IdentifiedAudioClip entry("click", "Audio/Clips/click", nullptr, true, false);
    const auto loaded = ValueOf(loader.Load(entry));
    ASSERT_NE(loaded.AudioClip, nullptr);
    // The loaded clip is named after the locator, not after the entry's id "click".
    EXPECT_EQ(loaded.AudioClip->Name(), "Audio/Clips/click");
    EXPECT_NEAR(loaded.AudioClip->Length(), 0.1f, 1e-4f);
    EXPECT_TRUE(loaded.CacheOnLoad);
    EXPECT_EQ(entry.AudioClip, nullptr);
}

TEST_F(ResourcesAudioClipLoadServiceTest, FailsForALocatorThatNamesNoClip) {
    IdentifiedAudioClip entry("gone", "Audio/Clips/gone", nullptr, false, false);
    // The message names the locator that was tried, not the entry's id "gone".
    EXPECT_EQ(ErrorOf(loader.Load(entry)),
              "AudioClip in: Audio/Clips/gone was not found. Be sure to add the AudioClip in "
              "Resources folder and specify correctly the clip locator");
}

}  // namespace
}  // namespace Norvale::Audio

/*
 * Tests how stored WAVE sounds are parsed and how an audio source moves through its clip. The
 * small builders put together RIFF bytes by hand, so a test can give a header that lies about its
 * sizes. The source tests step a scene host by fixed frame times, which makes positions and
 * endings exact sums.
 */
#include "host/audio/WaveClipStore.h"
#include "host/resources/FileResourceStore.h"
#include "host/scene/SceneHost.h"
#include "platform_if/audio/AudioSource.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/World.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Norvale::Host {
namespace {

// Least significant byte first, as RIFF stores numbers: 16 becomes 10 00 00 00 in hex.
std::string U32(std::uint32_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
            static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
}
std::string U16(std::uint16_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
std::string FormatChunk(std::uint16_t encoding, std::uint16_t channels, std::uint32_t rate) {
    // The body is 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes. Samples are 16-bit, so mono at 1000 Hz gives
    // 2000 bytes per second and 2 per frame.
    return "fmt " + U32(16) + U16(encoding) + U16(channels) + U32(rate) + U32(rate * channels * 2) +
           U16(static_cast<std::uint16_t>(channels * 2)) + U16(16);
}
std::string Wave(const std::string& chunks) {
    // The size counts the four letters of "WAVE" as well as the chunks.
    return "RIFF" + U32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

TEST(WaveClipStoreTest, ReadsTheFormatAndLengthOfAStoredSound) {
    Engine::ScopedResourceStore resources(std::make_shared<FileResourceStore>());
    const auto clip = WaveClipStore().Load("Audio/Clips/theme");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Audio/Clips/theme");
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-4f);
    // A sound that does not exist is a null clip, not an exception.
    EXPECT_EQ(WaveClipStore().Load("Audio/Clips/none"), nullptr);
}

TEST(WaveClipStoreTest, SkipsUnknownChunksAndTrustsOnlyTheBytesThatAreThere) {
    const std::string samples(8000, '\0');
    // The unknown chunk has an odd size of 3, so a padding byte follows it that the size leaves
    // out. Then 4000 bytes at 1000 Hz, two channels and 2 bytes a sample last 1 second.
    const auto stereo = WaveClipStore::Parse(
        "a", Wave("LIST" + U32(3) + "abc" + std::string(1, '\0') + FormatChunk(1, 2, 1000) +
                  "data" + U32(4000) + samples.substr(0, 4000)));
    EXPECT_NEAR(stereo->Length(), 1.0f, 1e-6f);
    EXPECT_EQ(stereo->Channels(), 2);
    // A data size beyond the file: only what is stored counts.
    const auto cut = WaveClipStore::Parse(
        "b", Wave(FormatChunk(1, 1, 1000) + "data" + U32(0xFFFFFFF0) + samples.substr(0, 1000)));
    // The 1000 bytes present, at 2000 per second, give 0.5 seconds.
    EXPECT_NEAR(cut->Length(), 0.5f, 1e-6f);
}

TEST(WaveClipStoreTest, RefusesWhatIsNotAPlayableWave) {
    // In order: no bytes, a wrong form type, no chunks, data without a format, a format without
    // data, an encoding other than 1, no channels, a rate beyond a signed 32-bit number, and two
    // format chunks claiming more bytes than follow.
    const std::string cases[] = {
        "",
        "RIFF1234WAVX",
        Wave(""),
        Wave("data" + U32(4) + "abcd"),
        Wave(FormatChunk(1, 1, 1000)),
        Wave(FormatChunk(2, 1, 1000) + "data" + U32(0)),
        Wave(FormatChunk(1, 0, 1000) + "data" + U32(0)),
        Wave(FormatChunk(1, 1, 0xAF4000EB) + "data" + U32(0)),
        Wave("fmt " + U32(40) + "short"),
        Wave("fmt " + U32(0xFFFFFFFF)),
    };
    for (const auto& bytes : cases) {
        EXPECT_THROW(WaveClipStore::Parse("bad", bytes), System::FormatException) << bytes.size();
    }
}

TEST(AudioSourceTest, PlaysUntilItsClipEndsUnlessLoopedAndPausesAsNotPlaying) {
    ScopedSceneHost host;
    auto source = host.World().CreateObject("Speaker")->AddComponent<Sound::AudioSource>();
    EXPECT_FALSE(source->IsPlaying());
    // Without a clip, Play has nothing to start.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());

    source->SetClip(std::make_shared<const Sound::AudioClip>("beep", 1.0f, 8000, 1));
    source->SetPitch(2);
    source->Play();
    // 0.25 seconds at pitch 2 move the position by 0.5.
    host.RunFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // Four frames would run past the end if a paused source still moved.
    host.RunFrames(4, 0.25f);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    // Going on from 0.5, two frames add 1.0 and pass the end of the 1 second clip.
    host.RunFrames(2, 0.25f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->SetMute(true);
    source->Play();
    // From the start again, 5 x 0.5 = 2.5 wraps to 0.5. Muting silences the source without
    // stopping it.
    host.RunFrames(5, 0.25f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->IsAudible());
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);
    // Sound keeps to the wall clock when the game's time is frozen.
    host.Loop().Time().SetTimeScale(0);
    // Another 0.5 reaches 1.0, which wraps to 0.
    host.RunFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

TEST(AudioSourceTest, PlaysItsClipWhenFirstEnabledUnlessToldNotTo) {
    ScopedSceneHost host;
    const auto clip = std::make_shared<const Sound::AudioClip>("beep", 1.0f, 8000, 1);
    auto object = host.World().CreateObject("Speakers");
    // Inactive while the sources are added, so that clip and play-on-awake are set before they are
    // first enabled.
    object->SetActive(false);
    auto eager = object->AddComponent<Sound::AudioSource>();
    eager->SetClip(clip);
    auto quiet = object->AddComponent<Sound::AudioSource>();
    quiet->SetClip(clip);
    quiet->SetPlayOnAwake(false);
    object->SetActive(true);
    EXPECT_TRUE(eager->IsPlaying());
    EXPECT_FALSE(quiet->IsPlaying());
}

}  // namespace
}  // namespace Norvale::Host

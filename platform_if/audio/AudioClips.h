#pragma once
// Audio clips loaded by resource name from the installed clip store (the host's reads sound
// assets among the resources).
//
//   Sound::AudioClipPtr click = Engine::AudioClips::Load("Audio/Clips/click");  // null when
//   missing
//
// A test installs its own store for its duration with `Engine::ScopedAudioClipStore`.

#include "platform_if/audio/AudioClip.h"
#include "platform_if/runtime/ProcessSlot.h"

#include <memory>
#include <string_view>

namespace Engine {

// Where clips come from on this platform. Safe to call from any thread.
class IAudioClipStore {
  public:
    virtual ~IAudioClipStore() = default;
    // The clip of that name, or null when there is none. A name that is not a plain relative
    // path throws System::ArgumentException; an asset that is not a sound the back end plays
    // throws System::FormatException.
    virtual Norvale::Sound::AudioClipPtr Load(std::string_view name) const = 0;
};

class AudioClips {
  public:
    AudioClips() = delete;

    // Throws System::InvalidOperationException when no store is installed.
    static Norvale::Sound::AudioClipPtr Load(std::string_view name);

    // Replaces the process's store (null removes it); gives the previous one.
    static std::shared_ptr<IAudioClipStore> Install(std::shared_ptr<IAudioClipStore> store);

    // The slot behind Install, for the Scoped guard and for tests.
    static System::ProcessSlot<IAudioClipStore>& Slot();
};

// Installs a store for the life of this object, then puts the previous one back.
class ScopedAudioClipStore : public System::ScopedInstall<IAudioClipStore> {
  public:
    explicit ScopedAudioClipStore(std::shared_ptr<IAudioClipStore> store)
        : ScopedInstall(AudioClips::Slot(), std::move(store)) {}
};

}  // namespace Engine

/*
 * Loads audio clips through one store per process, kept in a slot that Load reads afresh on each
 * call.
 */
#include "platform_if/audio/AudioClips.h"

#include "platform_if/runtime/Exceptions.h"

#include <string>

namespace Engine {
Norvale::Sound::AudioClipPtr AudioClips::Load(std::string_view name) {
    const auto store = Slot().Current();
    // A missing store throws, while a missing clip comes back as null from the store.
    if (!store) {
        throw System::InvalidOperationException("No audio clip store is installed to load \"" +
                                                std::string(name) + "\".");
    }
    return store->Load(name);
}

std::shared_ptr<IAudioClipStore> AudioClips::Install(std::shared_ptr<IAudioClipStore> store) {
    return Slot().Install(std::move(store));
}

System::ProcessSlot<IAudioClipStore>& AudioClips::Slot() {
    // Built on first use, so callers during static initialisation find it ready.
    static System::ProcessSlot<IAudioClipStore> slot("Engine::AudioClips");
    return slot;
}

}  // namespace Engine

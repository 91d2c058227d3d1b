#include "platform_if/audio/AudioClips.h"

#include "platform_if/runtime/Exceptions.h"

#include <atomic>
#include <string>

namespace Engine {
namespace {

std::atomic<std::shared_ptr<IAudioClipStore>>& Store() {
    static std::atomic<std::shared_ptr<IAudioClipStore>> store;
    return store;
}

}  // namespace

Norvale::Sound::AudioClipPtr AudioClips::Load(std::string_view name) {
    const auto store = Store().load();
    if (!store) {
        throw System::InvalidOperationException("No audio clip store is installed to load \"" +
                                                std::string(name) + "\".");
    }
    return store->Load(name);
}

std::shared_ptr<IAudioClipStore> AudioClips::Install(std::shared_ptr<IAudioClipStore> store) {
    return Store().exchange(std::move(store));
}

}  // namespace Engine

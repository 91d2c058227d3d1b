/*
 * Loads textures through the installed store, either on the caller's thread or in a pool task that
 * reports through a TextureRequest. Task and caller share the request, so either may let go of it
 * first.
 */
#include "platform_if/graphics/Textures.h"

#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/Scheduler.h"

#include <exception>
#include <string>

namespace Engine {
namespace {

std::shared_ptr<ITextureStore> InstalledStore(std::string_view name) {
    auto store = Textures::Slot().Current();
    if (!store) {
        throw System::InvalidOperationException("No texture store is installed to load \"" +
                                                std::string(name) + "\".");
    }
    return store;
}

}  // namespace

Texture2DPtr TextureRequest::Asset() const {
    std::lock_guard lock(mutex_);
    return asset_;
}

void TextureRequest::Complete(Texture2DPtr asset) {
    {
        std::lock_guard lock(mutex_);
        asset_ = std::move(asset);
    }
    // Raised last, its release order paired with the acquire in IsDone, so a caller that sees true
    // also finds the asset in place.
    done_.store(true, std::memory_order_release);
}

Texture2DPtr Textures::Load(std::string_view name) {
    return InstalledStore(name)->Load(name);
}

std::shared_ptr<TextureRequest> Textures::LoadAsync(std::string_view name) {
    auto request = std::make_shared<TextureRequest>();
    // The captures are evaluated here, on the calling thread: a missing store throws to the
    // caller, and the name is copied because the view may not outlive this call.
    Reactive::Schedulers::ThreadPool()->Schedule(
        [store = InstalledStore(name), name = std::string(name), request] {
            Texture2DPtr asset;
            try {
                asset = store->Load(name);
            } catch (...) {
                ConsoleLog::Exception(std::current_exception());
            }
            // Reached after a failure too, with a null asset; otherwise a polling caller would
            // wait for ever.
            request->Complete(std::move(asset));
        });
    return request;
}

std::shared_ptr<ITextureStore> Textures::Install(std::shared_ptr<ITextureStore> store) {
    return Slot().Install(std::move(store));
}

System::ProcessSlot<ITextureStore>& Textures::Slot() {
    static System::ProcessSlot<ITextureStore> slot("Engine::Textures");
    return slot;
}

}  // namespace Engine

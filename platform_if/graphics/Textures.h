#pragma once
// Texture assets loaded by resource name from the installed texture store (the host's reads
// PNG and JPEG pictures among the resources), at once or in the background.
//
//   auto request = Engine::Textures::LoadAsync("FakeUsers/12");
//   ... on a later frame: if (request->IsDone() && request->Asset()) show(request->Asset());
//
// A test installs its own store for its duration with `Engine::ScopedTextureStore`.
//
// - Texture assets: `Engine::Textures::Load(name)` or `LoadAsync(name)` (a `TextureRequest`: poll
//   `IsDone()`, then `Asset()`, null when missing); the host's `ImageTextureStore` reads
//   `<name>.png`, `.jpg` or `.bytes` through the resource store. Background loads run on the frame
//   loop's thread pool. Tests: `Engine::ScopedTextureStore`.

#include "platform_if/graphics/Texture2D.h"
#include "platform_if/runtime/ProcessSlot.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string_view>

namespace Engine {

// Where textures come from on this platform. Safe to call from any thread.
class ITextureStore {
  public:
    virtual ~ITextureStore() = default;
    // The texture of that name, or null when there is none or it is no picture the platform
    // reads. A name that is not a plain relative path throws System::ArgumentException.
    virtual Texture2DPtr Load(std::string_view name) const = 0;
};

// A load running in the background: poll `IsDone()`, then read `Asset()` (null when nothing of
// that name could be loaded).
class TextureRequest {
  public:
    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    Texture2DPtr Asset() const;

    // Called once by the loader when the load has ended.
    void Complete(Texture2DPtr asset);

  private:
    mutable std::mutex mutex_;
    Texture2DPtr asset_;
    std::atomic<bool> done_{false};
};

class Textures {
  public:
    Textures() = delete;

    // Throws System::InvalidOperationException when no store is installed.
    static Texture2DPtr Load(std::string_view name);
    // Starts loading on the thread pool through the store installed now and returns at once.
    // Throws System::InvalidOperationException when no store is installed; a load that fails
    // (a name the store refuses) is logged and ends done without an asset.
    static std::shared_ptr<TextureRequest> LoadAsync(std::string_view name);

    // Replaces the process's store (null removes it); gives the previous one.
    static std::shared_ptr<ITextureStore> Install(std::shared_ptr<ITextureStore> store);

    // The slot behind Install, for the Scoped guard and for tests.
    static System::ProcessSlot<ITextureStore>& Slot();
};

// Installs a store for the life of this object, then puts the previous one back.
class ScopedTextureStore : public System::ScopedInstall<ITextureStore> {
  public:
    explicit ScopedTextureStore(std::shared_ptr<ITextureStore> store)
        : ScopedInstall(Textures::Slot(), std::move(store)) {}
};

}  // namespace Engine

#pragma once
// Resources loaded by name from the installed store (the host's is the assets/ directory).
//
//   auto table = Engine::Resources::LoadText("Translator/en");          // nullopt when missing
//   auto view = Engine::Resources::Load<ViewSettings>("Settings/ViewSettings");  // JsonAsset.h
//
// A test installs its own store for its duration with `Engine::ScopedResourceStore`.

#include "platform_if/resources/IResourceStore.h"
#include "platform_if/runtime/ProcessSlot.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Resources {
  public:
    Resources() = delete;

    // Throws System::InvalidOperationException when no store is installed.
    static std::optional<std::string> LoadText(std::string_view name);

    // A settings asset read from JSON into T by its `from_json`; defined in JsonAsset.h.
    template <class T>
    static std::optional<T> Load(std::string_view name);

    // Replaces the process's store (null removes it); gives the previous one.
    static std::shared_ptr<IResourceStore> Install(std::shared_ptr<IResourceStore> store);
    static std::shared_ptr<IResourceStore> Current();

    // The slot behind Install, for the Scoped guard and for tests.
    static System::ProcessSlot<IResourceStore>& Slot();
};

// Installs a store for the life of this object, then puts the previous one back.
class ScopedResourceStore : public System::ScopedInstall<IResourceStore> {
  public:
    explicit ScopedResourceStore(std::shared_ptr<IResourceStore> store)
        : ScopedInstall(Resources::Slot(), std::move(store)) {}
};

}  // namespace Engine

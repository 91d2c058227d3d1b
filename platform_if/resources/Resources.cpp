/*
 * Loads texts through a process-wide store that can be swapped, and fails with an exception when
 * none is installed.
 */
#include "platform_if/resources/Resources.h"

#include "platform_if/runtime/Exceptions.h"

namespace Engine {
std::optional<std::string> Resources::LoadText(std::string_view name) {
    // This shared pointer keeps the store alive until the load ends, even if another thread
    // installs a different one meanwhile.
    const auto store = Slot().Current();
    if (!store) {
        throw System::InvalidOperationException("No resource store is installed to load \"" +
                                                std::string(name) + "\".");
    }
    return store->LoadText(name);
}

std::shared_ptr<IResourceStore> Resources::Install(std::shared_ptr<IResourceStore> store) {
    return Slot().Install(std::move(store));
}

std::shared_ptr<IResourceStore> Resources::Current() {
    return Slot().Current();
}

System::ProcessSlot<IResourceStore>& Resources::Slot() {
    static System::ProcessSlot<IResourceStore> slot("Engine::Resources");
    return slot;
}

}  // namespace Engine

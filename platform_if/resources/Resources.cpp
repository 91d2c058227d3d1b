#include "platform_if/resources/Resources.h"

#include "platform_if/runtime/Exceptions.h"

#include <atomic>

namespace Engine {
namespace {

std::atomic<std::shared_ptr<IResourceStore>>& Store() {
    static std::atomic<std::shared_ptr<IResourceStore>> store;
    return store;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const auto store = Store().load();
    if (!store) {
        throw System::InvalidOperationException("No resource store is installed to load \"" +
                                                std::string(name) + "\".");
    }
    return store->LoadText(name);
}

std::shared_ptr<IResourceStore> Resources::Install(std::shared_ptr<IResourceStore> store) {
    return Store().exchange(std::move(store));
}

std::shared_ptr<IResourceStore> Resources::Current() {
    return Store().load();
}

}  // namespace Engine

/*
 * Makes views from their templates and keeps them by id, leaving only the type-specific part to
 * the header. GetOrInstantiate asks Live whether a cached entry is still usable and otherwise
 * calls Instantiate, then Store, so an exception from Instantiate leaves the cache as it was.
 */
#include "app/shared/ui/views/ViewProvider.h"

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/World.h"
#include "toolkit/navigator/ViewNavigatorUtilities.h"
#include "toolkit/navigator/ViewSettingsProvider.h"

#include <utility>

namespace Norvale::Application::SharedUI::ViewProvider {

// The slot is given an empty cache from the start, since callers use Current() without a null
// check.
System::ProcessSlot<ViewCache>& Slot() {
    static System::ProcessSlot<ViewCache> slot("Norvale::Application::SharedUI::ViewProvider",
                                               std::make_shared<ViewCache>());
    return slot;
}

namespace Detail {

// Taking `find` as a plain function pointer keeps this body out of the header, while
// Detail::Find<T> still knows the type.
std::shared_ptr<Scene::Component> Instantiate(
    const std::string& id,
    std::shared_ptr<Scene::Component> (*find)(const std::shared_ptr<Scene::GameObject>&)) {
    const auto templateName =
        ::ViewNavigator::Infrastructure::Services::ViewSettingsProvider::GetViewTemplate(id);
    if (templateName.IsNothing()) {
        throw System::ArgumentException(
            "The view settings name no template for the view \"" + id + "\".", "id");
    }
    const auto canvas =
        ::ViewNavigator::Utilities::ViewNavigatorUtilities::GetOrInstantiateCanvas();
    return find(Scene::World::Current().Instantiate(templateName.Value(), &canvas->Transform()));
}

std::shared_ptr<Scene::Component> Live(const CachedView& entry) {
    // A component of a world that is gone must not be asked anything: its object no longer exists.
    if (!Scene::World::HasCurrent() || entry.WorldId != Scene::World::Current().Id())
        return nullptr;
    return Scene::IsAlive(entry.View) ? entry.View : nullptr;
}

void Store(const std::string& id, std::shared_ptr<Scene::Component> view) {
    // Overwrites a dead entry of the same id and stamps the new one with the world that Live
    // compares later.
    Slot().Current()->Views[id] = {std::move(view), Scene::World::Current().Id()};
}

}  // namespace Detail
}  // namespace Norvale::Application::SharedUI::ViewProvider

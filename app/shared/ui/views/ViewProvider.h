#pragma once
// Screens and popups by view id: each is made once, from the template the view settings name for
// the id, under the "views" canvas, and handed out again on later requests; it is made afresh
// only when its scene object has been destroyed (or belongs to a scene world that is gone).
//
//   auto home = ViewProvider::GetOrInstantiate<HomeScreen>("HomeScreen");
//
// The copy is neither activated, stretched nor pushed here: the navigator does that. Main thread
// only. Tests start from an empty cache with `ScopedViewCache`.
//
// - Views by id: `ViewProvider::GetOrInstantiate<T>(id)` (made once from the view settings'
//   template under the "views" canvas; made again when destroyed or of an earlier world;
//   `System::InvalidCastException` when the cached view is not a T), `InstantiateView<T>(id)` for a
//   fresh copy. Tests: `ViewProvider::ScopedViewCache views;`.

#include "platform_if/runtime/ProcessSlot.h"
#include "platform_if/runtime/Throw.h"
#include "platform_if/runtime/TypeName.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace Norvale::Application::SharedUI::ViewProvider {

struct CachedView {
    std::shared_ptr<Scene::Component> View;
    // The scene world the view was made in.
    std::uint64_t WorldId = 0;
};

// The views made so far, by view id (compared exactly). Entries are replaced, never removed.
struct ViewCache {
    std::unordered_map<std::string, CachedView> Views;
};

System::ProcessSlot<ViewCache>& Slot();

namespace Detail {
// Makes the template's copy under the views canvas and gives its root's first component of the
// asked type, through `find`. Throws System::ArgumentException when the view settings name no
// template for `id`, or the scene has no template of that name.
std::shared_ptr<Scene::Component> Instantiate(
    const std::string& id,
    std::shared_ptr<Scene::Component> (*find)(const std::shared_ptr<Scene::GameObject>&));

template <class T>
std::shared_ptr<Scene::Component> Find(const std::shared_ptr<Scene::GameObject>& root) {
    return root->template GetComponent<T>();
}

// The cached entry for `id` when it is still alive in the current world; null otherwise.
std::shared_ptr<Scene::Component> Live(const CachedView& entry);
void Store(const std::string& id, std::shared_ptr<Scene::Component> view);
}  // namespace Detail

// A new copy of the view's template under the views canvas: its root's component of type T, or
// null when the root has none.
template <class T>
std::shared_ptr<T> InstantiateView(const std::string& id) {
    return std::static_pointer_cast<T>(Detail::Instantiate(id, &Detail::Find<T>));
}

// The cached view for `id`, made first when missing or destroyed. Throws
// System::InvalidCastException when the cached view is not a T (the entry stays).
template <class T>
std::shared_ptr<T> GetOrInstantiate(const std::string& id) {
    auto& views = Slot().Current()->Views;
    const auto found = views.find(id);
    std::shared_ptr<Scene::Component> view =
        found == views.end() ? nullptr : Detail::Live(found->second);
    if (found == views.end() || view == nullptr) {
        view = Detail::Instantiate(id, &Detail::Find<T>);
        Detail::Store(id, view);
    }
    if (view == nullptr) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(view);
    if (typed == nullptr) {
        System::ThrowInvalidCast("The view \"" + id + "\" is a " + System::TypeNameOf(*view) +
                                 ", not a " + System::TypeName<T>() + ".");
    }
    return typed;
}

// For tests: an empty cache for the scope, then the previous one back.
class ScopedViewCache : public System::ScopedInstall<ViewCache> {
  public:
    ScopedViewCache() : ScopedInstall(Slot(), std::make_shared<ViewCache>()) {}
};

}  // namespace Norvale::Application::SharedUI::ViewProvider

/*
 * Walks the parent links upwards to build an object's path, and requests the destruction of a
 * transform's direct children.
 */
#include "app/shared/ui/visuals/SceneObjectOperations.h"

#include "platform_if/scene/World.h"

#include <utility>
#include <vector>

namespace Norvale::Application::SharedUI::SceneObjectOperations {

Functional::Maybe::Maybe<std::string> PrintPathInHierarchy(
    const std::shared_ptr<Scene::GameObject>& object) {
    if (object == nullptr) return Functional::Maybe::Nothing;
    std::string path = object->Name();
    // Each parent is put in front, so the text grows from "Button" to "Panel/Button" to
    // "Canvas/Panel/Button". An object without a parent gives just its own name.
    for (const Scene::Transform* parent = object->Transform().Parent(); parent != nullptr;
         parent = parent->Parent()) {
        path = parent->GameObject().Name() + "/" + path;
    }
    return Functional::Maybe::ToMaybe(std::move(path));
}

void DestroyAllChildren(Scene::GameObject& object) {
    DestroyAllChildren(object.Transform());
}

void DestroyAllChildren(Scene::Transform& transform) {
    // A copy: destroying may change the list.
    const std::vector<Scene::Transform*> children = transform.Children();
    for (Scene::Transform* child : children) Scene::Destroy(child->GameObject());
}

}  // namespace Norvale::Application::SharedUI::SceneObjectOperations

#pragma once
// Two operations on the scene hierarchy.

#include "core/maybe/Maybe.h"
#include "platform_if/scene/GameObject.h"

#include <memory>
#include <string>

namespace Norvale::Application::SharedUI::SceneObjectOperations {

// The names from the root down to the object, joined by "/" ("Canvas/Panel/Button"); Nothing for
// a null object.
Functional::Maybe::Maybe<std::string> PrintPathInHierarchy(
    const std::shared_ptr<Scene::GameObject>& object);

// Asks the scene to destroy the object of every direct child (at the end of the frame).
void DestroyAllChildren(Scene::GameObject& object);
void DestroyAllChildren(Scene::Transform& transform);

}  // namespace Norvale::Application::SharedUI::SceneObjectOperations

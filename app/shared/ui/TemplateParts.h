#pragma once
// What the game's stored templates build their trees with.

#include "platform_if/scene/World.h"

#include <memory>
#include <string>

namespace Norvale::Application::SharedUI {

// A new widget object named `name` under `parent`, keeping its local placement.
inline std::shared_ptr<Scene::GameObject> CreateChild(Scene::World& world, std::string name,
                                                      Scene::GameObject& parent) {
    auto child = world.CreateUIObject(std::move(name));
    child->Transform().SetParent(&parent.Transform(), false);
    return child;
}

}  // namespace Norvale::Application::SharedUI

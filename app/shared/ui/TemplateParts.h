#pragma once
// What the game's stored templates build their trees with.

#include "platform_if/scene/World.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"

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

// A new widget object under `parent` with one component of type T, which it gives back.
template <class T>
std::shared_ptr<T> CreateChildWith(Scene::World& world, std::string name,
                                   Scene::GameObject& parent) {
    return CreateChild(world, std::move(name), parent)->AddComponent<T>();
}

// A new button under `parent`, drawn by an image of its own.
inline std::shared_ptr<UI::Button> CreateImageButton(Scene::World& world, std::string name,
                                                     Scene::GameObject& parent) {
    auto object = CreateChild(world, std::move(name), parent);
    object->AddComponent<UI::Image>();
    return object->AddComponent<UI::Button>();
}

}  // namespace Norvale::Application::SharedUI

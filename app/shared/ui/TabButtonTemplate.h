#pragma once
// The home tab buttons' one template shape: a TabBarButton with its animator, a pressable picture
// and a hidden badge with its text. Each tab's template names it and picks its picture, and may
// add components of its own (a badge handler) to the returned root.
//
//   world.RegisterTemplate("GarageTabButton", [](Scene::World& world) {
//       return BuildTabButton(world, "GarageTabButton", "tab_garage");
//   });

#include "platform_if/scene/World.h"

#include <memory>
#include <string>

namespace Norvale::Application::SharedUI {

std::shared_ptr<Scene::GameObject> BuildTabButton(Scene::World& world, std::string templateName,
                                                  std::string sprite);

}  // namespace Norvale::Application::SharedUI

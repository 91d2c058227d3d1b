#pragma once
// The console's stored templates: the panel "UIConsole/UIConsole" and its row
// "UIConsole/UILogMessage". The application registers them with its world at start-up; the
// console manager finds the panel by that name.

#include "platform_if/scene/World.h"

#include <string_view>

namespace Norvale::Utilities::VantaDelivery::UIConsole {

inline constexpr std::string_view ConsoleTemplateName = "UIConsole/UIConsole";
inline constexpr std::string_view LogMessageTemplateName = "UIConsole/UILogMessage";

void RegisterUIConsoleTemplates(Scene::World& world);

}  // namespace Norvale::Utilities::VantaDelivery::UIConsole

#pragma once
// The league help popup's stored template, "LeaguesHelpPopup": its picture and a close button.
//
//   RegisterLeaguesTemplates(world);

#include "platform_if/scene/World.h"

namespace Norvale::Features::Leagues::VantaDelivery {

inline constexpr const char* LeaguesHelpPopupTemplate = "LeaguesHelpPopup";

void RegisterLeaguesTemplates(Scene::World& world);

}  // namespace Norvale::Features::Leagues::VantaDelivery

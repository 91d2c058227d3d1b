#pragma once
// The league screen's stored template, "LeaguesDetailScreen": a header with the player's league
// badge and name, the words for the leagues around it and the help popup's button, then one
// section per league from Genius down to Wood, each SectionHeight high, whose cards are the
// garage's card templates. It reads the league table from the registry when it is made.
//
//   RegisterLeaguesDetailTemplates(world);

#include "platform_if/scene/World.h"

namespace Norvale::Features::Customization::VantaDelivery {

inline constexpr const char* LeaguesDetailScreenTemplate = "LeaguesDetailScreen";
inline constexpr float SectionHeight = 420.0f;

void RegisterLeaguesDetailTemplates(Scene::World& world);

}  // namespace Norvale::Features::Customization::VantaDelivery

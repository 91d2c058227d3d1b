#pragma once
// The league screens' stored templates: the league screen "LeaguesDetailScreen" (a header with the
// player's league badge and name and the words for the leagues around it, then one section per
// league from Genius down to Wood, each SectionHeight high) and the help popup
// "LeaguesHelpPopup". Both read the league table from the registry when they are made; the
// screen's cards are the garage's card templates.
//
//   RegisterLeaguesTemplates(world);

#include "platform_if/scene/World.h"

namespace Norvale::Features::Leagues::VantaDelivery {

inline constexpr const char* LeaguesDetailScreenTemplate = "LeaguesDetailScreen";
inline constexpr const char* LeaguesHelpPopupTemplate = "LeaguesHelpPopup";
inline constexpr float SectionHeight = 420.0f;

void RegisterLeaguesTemplates(Scene::World& world);

}  // namespace Norvale::Features::Leagues::VantaDelivery

#pragma once
// The race scene's templates, laid out by the race layout asset: "Race/CarRaceView" (the track's
// layers, the stage with the four lane anchors, the cars' and obstacles' containers and the coin,
// and the VantaCarRaceView over them) and the obstacle template the layout names. The car
// templates come from RegisterCarTemplates.
//
//   RegisterCarRaceTemplates(world, CarRaceLayout::Load());
//   auto race = world.Instantiate<VantaCarRaceView>(CarRaceViewTemplate, &screen->Transform());

#include "game/carrace/CarRaceLayout.h"
#include "platform_if/scene/World.h"

#include <memory>

namespace Norvale::Features::Gameplay::CarRace {

inline constexpr const char* CarRaceViewTemplate = "Race/CarRaceView";

void RegisterCarRaceTemplates(Scene::World& world, std::shared_ptr<const CarRaceLayout> layout);

}  // namespace Norvale::Features::Gameplay::CarRace

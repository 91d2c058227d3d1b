#pragma once
// The scene templates of the cars and their driver figures: one car template under each
// configured car's template name ("Cars/ClassicCar"), with its canvas, animator, tintable body
// and driver seat, and one driver template per figure name ("Race/Characters/Driver"). Names that
// the world already has (a test's own template) are left as they are.
//
//   RegisterCarTemplates(world, *cars, *characters);
//   auto car = world.Instantiate<CarView>(cars->GetDefaultCar().CarView().Name, parent);

#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "economy/customization/Infrastructure/VantaCharacterPrefabs.h"
#include "platform_if/scene/World.h"

namespace Norvale::Features::Gameplay::CarRace {

// The names of a car template's parts.
inline constexpr const char* CarBodyName = "Body";
inline constexpr const char* CarCharacterContainerName = "CharacterContainer";

void RegisterCarTemplates(Scene::World& world,
                          const Customization::Infrastructure::VantaCarConfigs& cars,
                          const Customization::Infrastructure::VantaCharacterPrefabs& characters);

}  // namespace Norvale::Features::Gameplay::CarRace

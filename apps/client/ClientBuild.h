#pragma once
// What the kind of build adds to the client: the testers' build its debug menu
// (apps/client/tester), the Production build nothing (apps/client/production). Each client
// executable links the one source of its kind, so the Production client holds no code of the
// menu.

#include "platform_if/scene/World.h"

namespace Norvale::Client {

// Before the start scene loads.
void RegisterBuildTemplates(Scene::World& world);
// From the start scene's builder, after the game's own scene objects.
void AddBuildSceneObjects(Scene::World& world);

}  // namespace Norvale::Client

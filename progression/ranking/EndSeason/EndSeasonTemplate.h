#pragma once
// The stored template of the end-of-season popup ("EndSeasonPopup"): the show stage (the chest and
// continue), the claim stage (closed and open chests, the amounts, claim) and the three league
// stages, each closed by its own button.

#include "platform_if/scene/World.h"

namespace Norvale::Features::EndSeason::VantaDelivery {

inline constexpr const char* EndSeasonPopupTemplate = "EndSeasonPopup";

void RegisterEndSeasonTemplate(Scene::World& world);

}  // namespace Norvale::Features::EndSeason::VantaDelivery

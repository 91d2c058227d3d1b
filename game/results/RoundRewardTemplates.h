#pragma once
// The round reward screen's stored template, "RoundRewardScreen": the coin counter, the trophies
// and coins cards with their particles, the ranking list with the placeholder row of the
// player's previous place, the four buttons and the animator that shows them. It draws its rows
// from the ranking's templates, which must be registered too.

#include "platform_if/scene/World.h"

namespace Norvale::Features::Gameplay::RoundReward {

void RegisterRoundRewardTemplates(Scene::World& world);

}  // namespace Norvale::Features::Gameplay::RoundReward

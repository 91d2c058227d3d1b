#pragma once
// Hands out the round reward screen: the view cached under "RoundRewardScreen", made on first use
// and again only once destroyed.

#include "game/results/VantaRoundRewardScreen.h"

#include <memory>

namespace Norvale::Features::Gameplay::RoundReward::RoundRewardScreenProvider {

std::shared_ptr<VantaRoundRewardScreen> View();

}  // namespace Norvale::Features::Gameplay::RoundReward::RoundRewardScreenProvider

#pragma once
// Hands out the round result screen: a new copy of the "RoundResultScreen" template under the
// views canvas on every call, never cached (the screen destroys itself when it is unloaded).

#include "game/results/VantaRoundResultScreen.h"

#include <memory>

namespace Norvale::Features::Gameplay::RoundResult::RoundResultProvider {

// Throws System::InvalidCastException when the template's root is not a round result screen.
std::shared_ptr<VantaRoundResultScreen> View();

}  // namespace Norvale::Features::Gameplay::RoundResult::RoundResultProvider

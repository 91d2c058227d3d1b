#pragma once
// The race screen and its presenter. The dashboard's play pushes View() once the race connection
// has been asked for; the screen is made from its template on first use and reused after.
//
//   navigator->PushView(GameplayScreenProvider::View());

#include "game/race/Presentation/GameplayScreenPresenter.h"
#include "game/race/VantaDelivery/VantaGameplayScreen.h"

#include <memory>

namespace Norvale::Features::Gameplay::Providers::GameplayScreenProvider {

std::shared_ptr<VantaDelivery::VantaGameplayScreen> View();
// Resolves the bus, DelayedExecutor, Navigator, RateConditionsService and UserProvider, in that
// order, and attaches the presenter to the screen's events; the screen keeps it.
std::shared_ptr<Presentation::GameplayScreenPresenter> Presenter(
    Presentation::GameplayScreen& screen);

}  // namespace Norvale::Features::Gameplay::Providers::GameplayScreenProvider

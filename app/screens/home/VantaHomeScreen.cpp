/*
 * Relays the scene's enable and disable callbacks as events and toggles the button row.
 */
#include "app/screens/home/VantaHomeScreen.h"

#include "app/screens/home/HomeScreenProvider.h"

namespace Norvale::Features::Home {

void VantaHomeScreen::Awake() {
    // Made before the first OnEnable, whose event the presenter needs to subscribe.
    presenter_ = HomeScreenProvider::Presenter(*this);
}

void VantaHomeScreen::OnEnable() {
    RaiseEnabled();
}

void VantaHomeScreen::OnDisable() {
    RaiseDisabled();
}

void VantaHomeScreen::HideTabBar() {
    tabBar->SetActive(false);
}

void VantaHomeScreen::ShowTabBar() {
    tabBar->SetActive(true);
}

}  // namespace Norvale::Features::Home

/*
 * Turns scene callbacks and button clicks into the events of the DashboardScreen interface, and
 * carries out the navigation and player display asked of it. Awake builds the presenter and then
 * subscribes to the buttons. DidAppear and WillDisappear mark the span in which the screen counts
 * as enabled, and OnDestroy undoes what Awake set up.
 */
#include "game/dashboard/VantaDashboardScreen.h"

#include "app/di/DependencyManager.h"
#include "app/screens/dashboard/DashboardScreenPresenter.h"
#include "app/screens/dashboard/DashboardScreenProvider.h"
#include "app/screens/home/HomeScreenProvider.h"
#include "core/rx/ButtonExtensions.h"
#include "game/race/Providers/GameplayScreenProvider.h"
#include "toolkit/navigator/Navigator.h"

namespace Norvale::Features::Dashboard {

using Application::DependencyManager;
using VantaReactiveX::ButtonExtensions::OnClickThrottleFirst;

VantaDashboardScreen::VantaDashboardScreen() = default;
VantaDashboardScreen::~VantaDashboardScreen() = default;

void VantaDashboardScreen::Awake() {
    VantaView::Awake();
    presenter_ = DashboardScreenProvider::Presenter(*this);
    // The play handler holds a weak pointer so that the subscription, which the screen itself
    // owns, does not keep the screen alive. Locking it is not enough: IsAlive must also accept the
    // component before it is used.
    std::weak_ptr<Scene::Component> weak = weak_from_this();
    const auto self = [weak]() -> std::shared_ptr<VantaDashboardScreen> {
        const auto alive = weak.lock();
        if (!Scene::IsAlive(alive)) return nullptr;
        return std::static_pointer_cast<VantaDashboardScreen>(alive);
    };
    if (playButton != nullptr) {
        clicks_.Add(OnClickThrottleFirst(playButton).Subscribe([self](const Reactive::Unit&) {
            if (const auto screen = self()) screen->onPlayClick_.Invoke();
        }));
    }
    if (customizationButton != nullptr) {
        // The garage click goes straight to the home screen and not through the presenter, so it
        // captures nothing.
        clicks_.Add(OnClickThrottleFirst(customizationButton).Subscribe([](const Reactive::Unit&) {
            Home::HomeScreenProvider::View()->NavigateToIndex(GarageTabIndex);
        }));
    }
}

void VantaDashboardScreen::DidAppear() {
    RaiseEnabled();
    if (rateChecker != nullptr) rateChecker->DidAppear();
}

void VantaDashboardScreen::WillDisappear() {
    RaiseDisabled();
}

void VantaDashboardScreen::DidShowOverlay() {
    onOverlayShown_.Invoke();
}

void VantaDashboardScreen::DidDismissOverlay() {
    onOverlayHide_.Invoke();
}

void VantaDashboardScreen::OnDestroy() {
    // Clicks go first so that none can arrive once the presenter is released.
    clicks_.Clear();
    presenter_.reset();
    VantaView::OnDestroy();
}

void VantaDashboardScreen::NavigateToGame() {
    DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>()->PushView(
        Gameplay::Providers::GameplayScreenProvider::View());
}

void VantaDashboardScreen::SetupPlayer(const Application::User& user) {
    playerCar->Setup(user);
    // CarInstance is read after Setup and may be null, in which case the rest animation is
    // skipped.
    if (const auto& car = playerCar->CarInstance()) car->ShowRestAnimation();
}

}  // namespace Norvale::Features::Dashboard

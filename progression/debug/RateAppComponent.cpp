/*
 * A click toggles the menu first and then pushes the popup, so the popup does not depend on the
 * menu staying open.
 */
#include "progression/debug/RateAppComponent.h"

#include "app/di/DependencyManager.h"
#include "progression/rater/PreRaterProvider.h"

namespace Norvale::Features::Debug {

void RateAppComponent::Awake() {
    navigator_ =
        Application::DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>();
    lifetime_.Add(showPreRate->OnClick().AddListener([this] { ShowPreRate(); }));
}

void RateAppComponent::ShowPreRate() {
    debugMenu->ToggleMenu();
    // The navigator is held weakly and may be gone; the click then only toggles the menu.
    if (const auto navigator = navigator_.lock()) {
        navigator->PushOverlayView(Rater::PreRaterProvider::View());
    }
}

void RateAppComponent::OnDestroy() {
    lifetime_.Dispose();
}

}  // namespace Norvale::Features::Debug

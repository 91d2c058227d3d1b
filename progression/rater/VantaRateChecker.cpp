/*
 * Pushes the rating popup over the dashboard when the rules allow it. DidAppear raises an event
 * for the presenter built in Awake, and ShowPreRate does the pushing.
 */
#include "progression/rater/VantaRateChecker.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/popups/PopUpsTransition.h"
#include "progression/rater/PreRaterProvider.h"
#include "progression/rater/RateCheckerPresenter.h"

namespace Norvale::Features::Rater {

using Application::DependencyManager;

VantaRateChecker::VantaRateChecker() = default;

VantaRateChecker::~VantaRateChecker() = default;

void VantaRateChecker::Awake() {
    navigator_ = DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>();
    presenter_ = std::make_unique<RateCheckerPresenter>(
        *this, DependencyManager::Resolve<RateConditionsService>());
}

void VantaRateChecker::OnDestroy() {
    // Dropped here because the presenter was given a reference to this checker.
    presenter_.reset();
}

void VantaRateChecker::DidAppear() {
    RaiseEnabled();
}

void VantaRateChecker::ShowPreRate() {
    std::shared_ptr<::ViewNavigator::Domain::IOverlayTransition> transition =
        std::make_shared<Application::SharedUI::PopUpsTransition>(PopupTransitionSeconds);
    // The navigator may be gone by now, in which case nothing is pushed.
    if (const auto navigator = navigator_.lock()) {
        navigator->PushOverlayView(PreRaterProvider::View(), transition);
    }
}

}  // namespace Norvale::Features::Rater

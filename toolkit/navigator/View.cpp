/*
 * Holds a view's weak link to its navigator and clears side effects through the virtual ClearDoOn.
 */
#include "toolkit/navigator/View.h"

#include "toolkit/navigator/Navigator.h"

namespace ViewNavigator::Domain {

void View::SetNavigator(
    const std::shared_ptr<Package::ViewNavigator::Domain::Navigator>& navigator) {
    navigator_ = navigator;
}

void View::ClearAllLifecycleSideEffect() {
    for (const LifecycleStep step :
         {LifecycleStep::Load, LifecycleStep::Appear, LifecycleStep::Unload,
          LifecycleStep::Disappear, LifecycleStep::ShowOverlay, LifecycleStep::DismissOverlay}) {
        ClearDoOn(step);
    }
}

bool View::HasNavigator() const {
    return LinkedNavigator() != nullptr;
}

std::shared_ptr<Package::ViewNavigator::Domain::Navigator> View::LinkedNavigator() const {
    // A destroyed navigator may still be held by a shared pointer elsewhere, so a successful lock
    // is not enough and liveness is checked too.
    auto navigator = navigator_.lock();
    return Norvale::Scene::IsAlive(navigator) ? navigator : nullptr;
}

}  // namespace ViewNavigator::Domain

/*
 * Switches the current-tab flag on the button's animator, doing nothing when there is none, and
 * hands out the clicks of its widget as a stream.
 */
#include "toolkit/navigator/TabBarButton.h"

#include "core/rx/ButtonExtensions.h"

namespace ViewNavigator::Domain {

void TabBarButton::Activate() {
    if (Animator != nullptr) Animator->SetBool(ActiveFlag, true);
}

void TabBarButton::Deactivate() {
    if (Animator != nullptr) Animator->SetBool(ActiveFlag, false);
}

Reactive::Observable<Reactive::Unit> TabBarButton::OnClick() const {
    return Norvale::VantaReactiveX::ButtonExtensions::OnClickAsObservable(DockNavButton);
}

}  // namespace ViewNavigator::Domain

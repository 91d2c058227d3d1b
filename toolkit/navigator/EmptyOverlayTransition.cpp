/*
 * Satisfies the overlay interface without animation. In and Out both pass through
 * EmptyTransition::Run, so screens and overlays keep the same order of steps.
 */
#include "toolkit/navigator/EmptyOverlayTransition.h"

#include "toolkit/navigator/EmptyTransition.h"

namespace ViewNavigator::Domain {

void EmptyOverlayTransition::In(SceneObject, SceneObject to, TransitionAction onStart,
                                TransitionAction onComplete) {
    Package::ViewNavigator::Domain::EmptyTransition::Run(to, onStart, onComplete);
}

// The object raised here is the view under the overlay, not the overlay being dismissed.
void EmptyOverlayTransition::Out(SceneObject, SceneObject to, TransitionAction onStart,
                                 TransitionAction onComplete) {
    Package::ViewNavigator::Domain::EmptyTransition::Run(to, onStart, onComplete);
}

// Both arguments are ignored, and the unit returned lets a subscriber carry on as after a real
// fade.
Reactive::Observable<Reactive::Unit> EmptyOverlayTransition::FadeInBackground(const std::string&,
                                                                              SceneObject) {
    return Reactive::ReturnUnit();
}

Reactive::Observable<Reactive::Unit> EmptyOverlayTransition::FadeOutBackground() {
    return Reactive::ReturnUnit();
}

}  // namespace ViewNavigator::Domain

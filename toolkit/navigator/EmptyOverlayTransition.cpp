#include "toolkit/navigator/EmptyOverlayTransition.h"

#include "toolkit/navigator/EmptyTransition.h"

namespace ViewNavigator::Domain {

void EmptyOverlayTransition::In(SceneObject, SceneObject to, TransitionAction onStart,
                                TransitionAction onComplete) {
    Package::ViewNavigator::Domain::EmptyTransition::Run(to, onStart, onComplete);
}

void EmptyOverlayTransition::Out(SceneObject, SceneObject to, TransitionAction onStart,
                                 TransitionAction onComplete) {
    Package::ViewNavigator::Domain::EmptyTransition::Run(to, onStart, onComplete);
}

Rx::Observable<Rx::Unit> EmptyOverlayTransition::FadeInBackground(const std::string&, SceneObject) {
    return Rx::ReturnUnit();
}

Rx::Observable<Rx::Unit> EmptyOverlayTransition::FadeOutBackground() {
    return Rx::ReturnUnit();
}

}  // namespace ViewNavigator::Domain

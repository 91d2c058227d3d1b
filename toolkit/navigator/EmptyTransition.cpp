/*
 * Completes a transition within the call itself; In and Out both reduce to Run and ignore the
 * leaving object.
 */
#include "toolkit/navigator/EmptyTransition.h"

namespace Package::ViewNavigator::Domain {

// The order matters: raise, start, complete. A null object or an empty action is skipped without
// stopping the later steps.
void EmptyTransition::Run(const SceneObject& to, const TransitionAction& onStart,
                          const TransitionAction& onComplete) {
    if (to != nullptr) to->Transform().SetAsLastSibling();
    if (onStart) onStart();
    if (onComplete) onComplete();
}

void EmptyTransition::In(SceneObject, SceneObject to, TransitionAction onStart,
                         TransitionAction onComplete) {
    Run(to, onStart, onComplete);
}

void EmptyTransition::Out(SceneObject, SceneObject to, TransitionAction onStart,
                          TransitionAction onComplete) {
    Run(to, onStart, onComplete);
}

}  // namespace Package::ViewNavigator::Domain

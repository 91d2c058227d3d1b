/*
 * Cross-fades two objects with a pair of opacity tweens of equal length, started together. In both
 * directions onStart runs before the opacities are touched.
 */
#include "toolkit/navigator/FadeTransition.h"

#include "toolkit/navigator/TransitionTweens.h"

namespace Package::ViewNavigator::Domain {

void FadeTransition::In(SceneObject from, SceneObject to, TransitionAction onStart,
                        TransitionAction onComplete) {
    if (onStart) onStart();
    TransitionTweens::SetOpacity(from, 1);
    TransitionTweens::SetOpacity(to, 0);
    // Only the coming object's fade carries onComplete, so the action is handed over once per
    // transition.
    TransitionTweens::Fade(to, 0, 1, animationDuration_, onComplete);
    TransitionTweens::Fade(from, 1, 0, animationDuration_, {});
}

void FadeTransition::Out(SceneObject from, SceneObject to, TransitionAction onStart,
                         TransitionAction onComplete) {
    if (onStart) onStart();
    TransitionTweens::Fade(to, 0, 1, animationDuration_, onComplete);
    TransitionTweens::Fade(from, 1, 0, animationDuration_, {});
}

}  // namespace Package::ViewNavigator::Domain

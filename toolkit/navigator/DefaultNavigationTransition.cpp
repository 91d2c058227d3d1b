/*
 * Slides two screens sideways at once, with positions worked out in the constructor from the
 * width. In and Out mirror each other: each places the coming screen outside, calls onStart, then
 * starts both moves.
 */
#include "toolkit/navigator/DefaultNavigationTransition.h"

#include "toolkit/navigator/TransitionTweens.h"

namespace Package::ViewNavigator::Domain {
namespace {

// Raising the object to last sibling makes it draw over the others; a null object is skipped.
void Place(const SceneObject& object, Norvale::Scene::Vector3 position) {
    if (object == nullptr) return;
    object->Transform().SetLocalPosition(position);
    object->Transform().SetAsLastSibling();
}

}  // namespace

// A width of 1080 gives outside positions at x = -1080 and x = 1080, one full width from the
// centre.
DefaultNavigationTransition::DefaultNavigationTransition(float width, float animationDuration)
    : animationDuration_(animationDuration),
      leftOutsidePosition_(-width, 0, 0),
      rightOutsidePosition_(width, 0, 0),
      centralPosition_(0, 0, 0) {}

void DefaultNavigationTransition::In(SceneObject from, SceneObject to, TransitionAction onStart,
                                     TransitionAction onComplete) {
    Place(to, rightOutsidePosition_);
    if (onStart) onStart();
    // The leaving screen's move gets no action; onComplete goes with the coming screen's move
    // alone, so it is not passed twice.
    TransitionTweens::Move(from, centralPosition_, leftOutsidePosition_, animationDuration_, {});
    TransitionTweens::Move(to, rightOutsidePosition_, centralPosition_, animationDuration_,
                           onComplete);
}

void DefaultNavigationTransition::Out(SceneObject from, SceneObject to, TransitionAction onStart,
                                      TransitionAction onComplete) {
    Place(to, leftOutsidePosition_);
    if (onStart) onStart();
    TransitionTweens::Move(from, centralPosition_, rightOutsidePosition_, animationDuration_, {});
    TransitionTweens::Move(to, leftOutsidePosition_, centralPosition_, animationDuration_,
                           onComplete);
}

}  // namespace Package::ViewNavigator::Domain

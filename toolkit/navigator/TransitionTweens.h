#pragma once
// The movements and fades that transitions are made of: linear tweens applied to an object on
// every value, subscribed with an error action that does nothing, so an error ends the tween
// silently and without completion. An absent object is not animated and completes at once.

#include "platform_if/scene/Vector3.h"
#include "toolkit/navigator/ITransition.h"

#include <functional>

namespace Package::ViewNavigator::Domain::TransitionTweens {

// The object's local position, from `from` to `to`.
void Move(const SceneObject& object, Norvale::Scene::Vector3 from, Norvale::Scene::Vector3 to,
          float duration, const TransitionAction& onComplete);
// The opacity of the object's group-opacity component, from `from` to `to`.
void Fade(const SceneObject& object, float from, float to, float duration,
          const TransitionAction& onComplete);
// Sets the opacity of the object's group-opacity component, when it has one.
void SetOpacity(const SceneObject& object, float opacity);

}  // namespace Package::ViewNavigator::Domain::TransitionTweens

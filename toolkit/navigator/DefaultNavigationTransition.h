#pragma once
// The screens' default slide: a pushed screen comes in from the right while the old one leaves to
// the left; a popped one leaves to the right while the one below comes back from the left, drawn
// in front. Both moves run together over the duration, linearly.

#include "platform_if/scene/Vector3.h"
#include "toolkit/navigator/ITransition.h"

namespace Package::ViewNavigator::Domain {

class DefaultNavigationTransition : public ITransition {
  public:
    DefaultNavigationTransition(float width, float animationDuration);

    void In(SceneObject from, SceneObject to, TransitionAction onStart,
            TransitionAction onComplete) override;
    void Out(SceneObject from, SceneObject to, TransitionAction onStart,
             TransitionAction onComplete) override;

  private:
    float animationDuration_;
    Norvale::Scene::Vector3 leftOutsidePosition_;
    Norvale::Scene::Vector3 rightOutsidePosition_;
    Norvale::Scene::Vector3 centralPosition_;
};

}  // namespace Package::ViewNavigator::Domain

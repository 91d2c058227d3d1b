#pragma once
// The tab bar's cross-fade: the coming object's group opacity goes from 0 to 1 while the leaving
// one's goes from 1 to 0, over the duration; positions and drawing order are left alone.

#include "toolkit/navigator/ITransition.h"

namespace Package::ViewNavigator::Domain {

class FadeTransition : public ITransition {
  public:
    explicit FadeTransition(float animationDuration) : animationDuration_(animationDuration) {}

    // Sets both opacities to their starting values first.
    void In(SceneObject from, SceneObject to, TransitionAction onStart,
            TransitionAction onComplete) override;
    // Fades from wherever the opacities are.
    void Out(SceneObject from, SceneObject to, TransitionAction onStart,
             TransitionAction onComplete) override;

  private:
    float animationDuration_;
};

}  // namespace Package::ViewNavigator::Domain

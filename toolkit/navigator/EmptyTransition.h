#pragma once
// The transition of a navigator built with animations off: the coming object is raised above its
// siblings, then the start and completion actions run at once, before In or Out returns.

#include "toolkit/navigator/ITransition.h"

namespace Package::ViewNavigator::Domain {

class EmptyTransition : public ITransition {
  public:
    void In(SceneObject from, SceneObject to, TransitionAction onStart,
            TransitionAction onComplete) override;
    void Out(SceneObject from, SceneObject to, TransitionAction onStart,
             TransitionAction onComplete) override;

    // The whole of In and Out, shared with the empty overlay transition.
    static void Run(const SceneObject& to, const TransitionAction& onStart,
                    const TransitionAction& onComplete);
};

}  // namespace Package::ViewNavigator::Domain

#pragma once
// The visual part of one navigation step: it is given the object of the view that leaves and of
// the view that comes (either may be absent), animates them, and calls the start action and then
// the completion action; the navigator does its lifecycle work inside those actions.

#include "platform_if/scene/GameObject.h"

#include <functional>
#include <memory>

namespace Package::ViewNavigator::Domain {

using SceneObject = std::shared_ptr<Norvale::Scene::GameObject>;
using TransitionAction = std::function<void()>;

class ITransition {
  public:
    virtual ~ITransition() = default;
    // Pushes and replacements.
    virtual void In(SceneObject from, SceneObject to, TransitionAction onStart,
                    TransitionAction onComplete) = 0;
    // Pops.
    virtual void Out(SceneObject from, SceneObject to, TransitionAction onStart,
                     TransitionAction onComplete) = 0;
};

}  // namespace Package::ViewNavigator::Domain

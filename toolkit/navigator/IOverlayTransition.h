#pragma once
// The visual part of showing and dismissing an overlay (a popup over the screen), with the dark
// background behind it. The background streams do their work when subscribed, yield one unit and
// complete when it is done; the navigator subscribes without waiting.

#include "platform_if/rx/Rx.h"
#include "toolkit/navigator/ITransition.h"

#include <string>

namespace ViewNavigator::Domain {

using Package::ViewNavigator::Domain::SceneObject;
using Package::ViewNavigator::Domain::TransitionAction;

class IOverlayTransition {
  public:
    virtual ~IOverlayTransition() = default;
    // `from` is absent when the navigator pushes an overlay.
    virtual void In(SceneObject from, SceneObject to, TransitionAction onStart,
                    TransitionAction onComplete) = 0;
    // `from` is the overlay, `to` the view under it.
    virtual void Out(SceneObject from, SceneObject to, TransitionAction onStart,
                     TransitionAction onComplete) = 0;
    virtual Reactive::Observable<Reactive::Unit> FadeInBackground(const std::string& viewGuid,
                                                                  SceneObject parentTransform) = 0;
    virtual Reactive::Observable<Reactive::Unit> FadeOutBackground() = 0;
};

}  // namespace ViewNavigator::Domain

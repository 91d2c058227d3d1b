/*
 * Slides overlays vertically and hands the background work to OverlayBackground. The slides depend
 * on each instance's positions and duration, while the fades and the two static readers go through
 * BackgroundSlot. Instances therefore share one background, whichever of them started the fade.
 */
#include "toolkit/navigator/DefaultOverlayTransition.h"

#include "platform_if/log/ConsoleLog.h"
#include "toolkit/navigator/TransitionTweens.h"

#include <utility>

namespace ViewNavigator::Domain {

// The local static is built on the first call and the same slot is returned afterwards, so callers
// need no set-up order.
System::ProcessSlot<OverlayBackground>& DefaultOverlayTransition::BackgroundSlot() {
    static System::ProcessSlot<OverlayBackground> slot(
        "ViewNavigator::Domain::DefaultOverlayTransition", std::make_shared<OverlayBackground>());
    return slot;
}

namespace {

namespace Tweens = Package::ViewNavigator::Domain::TransitionTweens;

}  // namespace

DefaultOverlayTransition::DefaultOverlayTransition() = default;

// A height of 1920 puts the position that In starts from and Out ends at at y = -1920, one full
// height below the centre.
DefaultOverlayTransition::DefaultOverlayTransition(float height, float animationDuration)
    : animationDuration_(animationDuration),
      leftOutsidePosition_(0, height, 0),
      rightOutsidePosition_(0, -height, 0),
      centralPosition_(0, 0, 0) {}

void DefaultOverlayTransition::In(SceneObject, SceneObject to, TransitionAction onStart,
                                  TransitionAction onComplete) {
    // Placed and raised before onStart, so the start action finds the overlay already outside and
    // in front of its siblings.
    if (to != nullptr) {
        to->Transform().SetLocalPosition(rightOutsidePosition_);
        to->Transform().SetAsLastSibling();
    }
    if (onStart) onStart();
    Tweens::Move(to, rightOutsidePosition_, centralPosition_, animationDuration_, onComplete);
}

void DefaultOverlayTransition::Out(SceneObject from, SceneObject, TransitionAction onStart,
                                   TransitionAction onComplete) {
    Engine::ConsoleLog::Info("Starting transition");
    if (onStart) onStart();
    // Only the overlay moves; the view under it is ignored, so its position and drawing order stay
    // as they are.
    Tweens::Move(from, centralPosition_, rightOutsidePosition_, animationDuration_, onComplete);
}

Reactive::Observable<Reactive::Unit> DefaultOverlayTransition::FadeInBackground(
    const std::string& viewGuid, SceneObject parentTransform) {
    return OverlayBackground::FadeIn(BackgroundSlot(), viewGuid, std::move(parentTransform));
}

Reactive::Observable<Reactive::Unit> DefaultOverlayTransition::FadeOutBackground() {
    return OverlayBackground::FadeOut(BackgroundSlot());
}

std::shared_ptr<Norvale::UI::Image> DefaultOverlayTransition::OverlayImage() {
    return BackgroundSlot().Peek()->OverlayImage();
}

std::vector<std::string> DefaultOverlayTransition::CurrentOverlayViews() {
    return BackgroundSlot().Peek()->CurrentOverlayViews();
}

}  // namespace ViewNavigator::Domain

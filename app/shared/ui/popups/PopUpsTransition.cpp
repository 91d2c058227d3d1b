/*
 * Animates popups by scaling them and passes the background work on to a shared OverlayBackground.
 * In and Out run the start action at once and then go through Scale, which runs the completion
 * action when its tween ends. The background lives in one static slot and not in the transition,
 * so a transition made for one push can fade out the background that another brought in.
 */
#include "app/shared/ui/popups/PopUpsTransition.h"

#include "app/shared/easings/Easings.h"
#include "core/tween/RxTween.h"
#include "platform_if/scene/GameObject.h"

#include <utility>

namespace Norvale::Application::SharedUI {

PopUpsTransition::PopUpsTransition(float animationDuration)
    : animationDuration_(animationDuration) {}

void PopUpsTransition::In(SceneObject, SceneObject to, TransitionAction onStart,
                          TransitionAction onComplete) {
    // The last sibling is drawn on top, so the popup covers the views already there.
    if (to != nullptr) to->Transform().SetAsLastSibling();
    if (onStart) onStart();
    Scale(to, 0, 1, std::move(onComplete));
}

void PopUpsTransition::Out(SceneObject from, SceneObject, TransitionAction onStart,
                           TransitionAction onComplete) {
    if (onStart) onStart();
    Scale(from, 1, 0, std::move(onComplete));
}

Reactive::Observable<Reactive::Unit> PopUpsTransition::FadeInBackground(
    const std::string& viewGuid, SceneObject parentTransform) {
    return OverlayBackground::FadeIn(BackgroundSlot(), viewGuid, std::move(parentTransform));
}

Reactive::Observable<Reactive::Unit> PopUpsTransition::FadeOutBackground() {
    return OverlayBackground::FadeOut(BackgroundSlot());
}

std::shared_ptr<UI::Image> PopUpsTransition::OverlayImage() {
    return BackgroundSlot().Peek()->OverlayImage();
}

std::vector<std::string> PopUpsTransition::CurrentOverlayViews() {
    return BackgroundSlot().Peek()->CurrentOverlayViews();
}

// The function-local static is created on first use, and every transition object gets the same
// slot.
System::ProcessSlot<PopUpsTransition::OverlayBackground>& PopUpsTransition::BackgroundSlot() {
    static System::ProcessSlot<OverlayBackground> slot(
        "Norvale::Application::SharedUI::PopUpsTransition", std::make_shared<OverlayBackground>());
    return slot;
}

// A null object is only skipped: the tween still runs and the completion still comes after the
// full duration. With CubicOut, half the time gives 0.875 on the way in and 0.125 on the way out.
void PopUpsTransition::Scale(const SceneObject& object, float from, float to,
                             TransitionAction onComplete) const {
    // The tween's first value comes with the next frame; until then the popup is at its start.
    if (object != nullptr) object->Transform().SetLocalScale({from, from, 0});
    // The tween must not keep a destroyed popup alive; it goes on without a target and still
    // completes.
    std::weak_ptr<Scene::GameObject> target = object;
    // Not cancellable: the subscription runs to its end on its own.
    Utilities::Rx::RxTween::Make(Scene::Vector3(from, from, 0), Scene::Vector3(to, to, 0),
                                 animationDuration_, Easings::CubicOut)
        .Subscribe(
            [target](const Scene::Vector3& scale) {
                if (auto popup = target.lock(); popup != nullptr && popup->IsAlive()) {
                    popup->Transform().SetLocalScale(scale);
                }
            },
            [](const std::exception_ptr&) {},
            [onComplete = std::move(onComplete)] {
                if (onComplete) onComplete();
            });
}

}  // namespace Norvale::Application::SharedUI

/*
 * Move and Fade feed the values of a tween into an object that the value action holds only weakly,
 * so a running tween does not keep it alive by itself. When the object goes midway, the remaining
 * values are dropped, but the tween runs on and still calls the completion action.
 */
#include "toolkit/navigator/TransitionTweens.h"

#include "core/tween/RxTween.h"
#include "platform_if/ui/CanvasGroup.h"

namespace Package::ViewNavigator::Domain::TransitionTweens {

using Norvale::Utilities::Rx::RxTween;

namespace {

// The action may be empty, and an empty one must not be called.
void Complete(const TransitionAction& onComplete) {
    if (onComplete) onComplete();
}

}  // namespace

void Move(const SceneObject& object, Norvale::Scene::Vector3 from, Norvale::Scene::Vector3 to,
          float duration, const TransitionAction& onComplete) {
    if (object == nullptr) {
        Complete(onComplete);
        return;
    }
    std::weak_ptr<Norvale::Scene::GameObject> weak = object;
    RxTween::Make(from, to, duration, RxTween::Linear)
        .Subscribe(
            [weak](const Norvale::Scene::Vector3& position) {
                // A destroyed object can still be held by shared pointers elsewhere, so a
                // successful lock alone does not show that it is alive.
                if (auto target = weak.lock(); target != nullptr && target->IsAlive()) {
                    target->Transform().SetLocalPosition(position);
                }
            },
            [](std::exception_ptr) {}, [onComplete] { Complete(onComplete); });
}

void SetOpacity(const SceneObject& object, float opacity) {
    if (object == nullptr || !object->IsAlive()) return;
    if (auto group = object->GetComponent<Norvale::UI::CanvasGroup>()) group->SetAlpha(opacity);
}

void Fade(const SceneObject& object, float from, float to, float duration,
          const TransitionAction& onComplete) {
    if (object == nullptr) {
        Complete(onComplete);
        return;
    }
    std::weak_ptr<Norvale::Scene::GameObject> weak = object;
    RxTween::Make(from, to, duration, RxTween::Linear)
        .Subscribe([weak](float opacity) { SetOpacity(weak.lock(), opacity); },
                   [](std::exception_ptr) {}, [onComplete] { Complete(onComplete); });
}

}  // namespace Package::ViewNavigator::Domain::TransitionTweens

/*
 * Writes each tweened number to the alpha of the CanvasGroup on the widget's object.
 */
#include "core/tween/CanvasGroupTweener.h"

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/GameObject.h"

namespace Norvale::Rx::VantaDelivery::Widgets {

::Reactive::Observable<::Reactive::Unit> CanvasGroupTweener::PlayTween() {
    return Tween().Select([this](float value) {
        // The group is looked up when the first value arrives and again if the cached one has
        // died, so a missing group fails on a value, not when the stream is built.
        if (!Scene::IsAlive(canvasGroup)) canvasGroup = GetComponent<UI::CanvasGroup>();
        if (canvasGroup == nullptr) {
            throw System::InvalidOperationException("CanvasGroupTweener on " +
                                                    GameObject()->Name() +
                                                    " needs a CanvasGroup on its object.");
        }
        canvasGroup->SetAlpha(value);
        return ::Reactive::Unit{};
    });
}

}  // namespace Norvale::Rx::VantaDelivery::Widgets

/*
 * Connects the values of four widgets to what they animate: rotation, position, scale and the
 * colour of graphics. Each PlayTween adds a writing step to the stream from Tween(), so nothing is
 * written until someone subscribes. The Unit passed on tells the subscriber that a value has been
 * applied.
 */
#include "core/tween/PositionTweener.h"
#include "core/tween/RotationTweener.h"
#include "core/tween/ScaleTweener.h"
#include "core/tween/UIColorTweener.h"
#include "platform_if/scene/GameObject.h"

namespace Norvale::Rx::VantaDelivery::Widgets {

::Reactive::Observable<::Reactive::Unit> RotationTweener::PlayTween() {
    return Tween().Select([this](float value) {
        const Scene::Vector3 euler = Transform().LocalRotation().EulerAngles();
        Transform().SetRotation(Scene::Quaternion::Euler(euler.x, euler.y, value));
        return ::Reactive::Unit{};
    });
}

::Reactive::Observable<::Reactive::Unit> PositionTweener::PlayTween() {
    return Tween().Select([this](const Scene::Vector3& value) {
        Transform().SetLocalPosition(value);
        return ::Reactive::Unit{};
    });
}

::Reactive::Observable<::Reactive::Unit> ScaleTweener::PlayTween() {
    return Tween().Select([this](const Scene::Vector3& value) {
        Transform().SetLocalScale(value);
        return ::Reactive::Unit{};
    });
}

::Reactive::Observable<::Reactive::Unit> UIColorTweener::PlayTween() {
    return Tween().Select([this](const Scene::Color& value) {
        // Fetched with the first value and then kept, so graphics added to the object afterwards
        // are not coloured.
        if (!uiElements) uiElements = GameObject()->GetComponents<UI::Graphic>();
        for (const auto& graphic : *uiElements) graphic->SetColor(value);
        return ::Reactive::Unit{};
    });
}

}  // namespace Norvale::Rx::VantaDelivery::Widgets

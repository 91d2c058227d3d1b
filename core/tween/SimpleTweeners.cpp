#include "core/tween/PositionTweener.h"
#include "core/tween/RotationTweener.h"
#include "core/tween/ScaleTweener.h"
#include "core/tween/UIColorTweener.h"
#include "platform_if/scene/GameObject.h"

namespace Norvale::Utilities::Rx::VantaDelivery::Widgets {

::Rx::Observable<::Rx::Unit> RotationTweener::PlayTween() {
    return Tween().Select([this](float value) {
        const Scene::Vector3 euler = Transform().LocalRotation().EulerAngles();
        Transform().SetRotation(Scene::Quaternion::Euler(euler.x, euler.y, value));
        return ::Rx::Unit{};
    });
}

::Rx::Observable<::Rx::Unit> PositionTweener::PlayTween() {
    return Tween().Select([this](const Scene::Vector3& value) {
        Transform().SetLocalPosition(value);
        return ::Rx::Unit{};
    });
}

::Rx::Observable<::Rx::Unit> ScaleTweener::PlayTween() {
    return Tween().Select([this](const Scene::Vector3& value) {
        Transform().SetLocalScale(value);
        return ::Rx::Unit{};
    });
}

::Rx::Observable<::Rx::Unit> UIColorTweener::PlayTween() {
    return Tween().Select([this](const Scene::Color& value) {
        if (!uiElements) uiElements = GameObject()->GetComponents<UI::Graphic>();
        for (const auto& graphic : *uiElements) graphic->SetColor(value);
        return ::Rx::Unit{};
    });
}

}  // namespace Norvale::Utilities::Rx::VantaDelivery::Widgets

#pragma once
// Pointer and layout notifications of a widget's object, as streams of the widget layer's events.
// DragTrigger raises a drag for each pointer movement while a drag is held on the widget;
// RectTransformTrigger tells every change of its object's rectangle size (checked every frame).

#include "platform_if/scene/Event.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Rect.h"
#include "platform_if/scene/Vector2.h"

namespace Norvale::UI {

struct PointerEventData {
    Scene::Vector2 position;
    // The pointer's movement since the previous event, in screen pixels.
    Scene::Vector2 delta;
};

class DragTrigger : public Scene::Component {
  public:
    Scene::Event<const PointerEventData&>& OnDrag() { return onDrag_; }
    // A player's drag step; raised only while the widget is active and enabled.
    bool Drag(const PointerEventData& data) {
        if (!IsActiveAndEnabled()) return false;
        onDrag_.Invoke(data);
        return true;
    }

  private:
    Scene::Event<const PointerEventData&> onDrag_;
};

class RectTransformTrigger : public Scene::Component {
  public:
    Scene::Event<const Scene::Rect&>& OnDimensionsChanged() { return onChanged_; }

  protected:
    void OnEnable() override { last_ = Current(); }
    void Update() override {
        const Scene::Rect now = Current();
        if (now.width == last_.width && now.height == last_.height) return;
        last_ = now;
        onChanged_.Invoke(now);
    }

  private:
    Scene::Rect Current() const {
        const Scene::RectTransform* rect = GetRectTransform();
        return rect != nullptr ? rect->GetRect() : Scene::Rect{};
    }

    Scene::Rect last_;
    Scene::Event<const Scene::Rect&> onChanged_;
};

}  // namespace Norvale::UI

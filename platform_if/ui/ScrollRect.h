/*
 * Holds the scroll state of a view and announces position changes. The per-axis setters go through
 * SetNormalizedPosition, which clamps, compares, stores and then notifies, so that order is the
 * same for them all. The velocity and the axis switches are plain stored values that do not affect
 * the position here.
 */
#pragma once
// A scroll view: a content rectangle moved within a viewport. Headless, it keeps the normalized
// scroll position (0 to 1 on each axis; (0, 0) is the bottom left) and raises the change event
// when it moves.

#include "platform_if/scene/Event.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Vector2.h"

#include <algorithm>
#include <memory>

namespace Norvale::UI {

class ScrollRect : public Scene::Component {
  public:
    Scene::Vector2 NormalizedPosition() const { return position_; }
    void SetNormalizedPosition(Scene::Vector2 position) {
        const Scene::Vector2 clamped{std::clamp(position.x, 0.0f, 1.0f),
                                     std::clamp(position.y, 0.0f, 1.0f)};
        // Compared after clamping, so pushing past an edge already reached raises nothing: at y =
        // 0, a request for -2 becomes 0 and returns here.
        if (clamped == position_) return;
        // Stored before the event, so a listener that reads the position back sees the new value.
        position_ = clamped;
        onValueChanged_.Invoke(position_);
    }
    float HorizontalNormalizedPosition() const { return position_.x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, position_.y}); }
    float VerticalNormalizedPosition() const { return position_.y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({position_.x, y}); }

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    Scene::Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Scene::Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }

    std::shared_ptr<Scene::GameObject> Content() const { return content_.lock(); }
    void SetContent(const std::shared_ptr<Scene::GameObject>& content) { content_ = content; }

    Scene::Event<Scene::Vector2>& OnValueChanged() { return onValueChanged_; }

  private:
    // Starts at the top left.
    Scene::Vector2 position_{0, 1};
    Scene::Vector2 velocity_;
    bool horizontal_ = true;
    bool vertical_ = true;
    // Weak, so the view does not keep its content alive; Content() returns null once the object is
    // gone.
    std::weak_ptr<Scene::GameObject> content_;
    Scene::Event<Scene::Vector2> onValueChanged_;
};

}  // namespace Norvale::UI

/*
 * Places a tooltip at a target and hides it when its background is clicked. Awake subscribes to
 * those clicks; Show moves the object, activates it and then sets the animator's trigger; Close
 * only deactivates the object, with no closing animation. The click subscription stays in
 * subscriptions_ until OnDestroy clears it.
 */
#include "app/shared/ui/tooltip/TooltipWidget.h"

#include "core/rx/ButtonExtensions.h"
#include "platform_if/scene/GameObject.h"

#include <utility>

namespace Norvale::Application::SharedUI {

TooltipWidget::TooltipWidget(std::shared_ptr<Animation::Animator> animator,
                             std::shared_ptr<UI::Button> background)
    : animator_(std::move(animator)), background_(std::move(background)) {}

void TooltipWidget::Awake() {
    if (background_ == nullptr) return;
    // The callback holds a weak pointer: the widget owns the subscription, and a strong pointer in
    // it would form a cycle that keeps the widget alive.
    std::weak_ptr<TooltipWidget> weak = std::static_pointer_cast<TooltipWidget>(shared_from_this());
    subscriptions_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(background_)
                           .Subscribe([weak](const Reactive::Unit&) {
                               if (auto self = weak.lock()) self->Close();
                           }));
}

void TooltipWidget::OnDestroy() {
    subscriptions_.Clear();
}

void TooltipWidget::Show(const Scene::Transform& target, TooltipDirection direction) {
    Transform().SetPosition(target.Position());
    GameObject()->SetActive(true);
    if (animator_ != nullptr) animator_->SetTrigger(OpeningTrigger(direction));
}

void TooltipWidget::Close() {
    GameObject()->SetActive(false);
}

std::string TooltipWidget::OpeningTrigger(TooltipDirection direction) {
    switch (direction) {
        case TooltipDirection::Up:
            return "openUp";
        case TooltipDirection::Down:
            return "openDown";
        case TooltipDirection::Left:
            return "openLeft";
        case TooltipDirection::Right:
            return "openRight";
        case TooltipDirection::UpLeft:
            return "openUpLeft";
        case TooltipDirection::UpRight:
            return "openUpRight";
        case TooltipDirection::DownLeft:
            return "openDownLeft";
        case TooltipDirection::DownRight:
            return "openDownRight";
    }
    // Reached only by a value that is no enumerator, such as a cast 8, which then opens downwards.
    return "openDown";
}

}  // namespace Norvale::Application::SharedUI

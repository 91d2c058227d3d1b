/*
 * Opens a bubble at an anchor and closes it in two steps: Close sets the "close" trigger, and the
 * object is deactivated when the animator reports its state machine's exit. exitListener_ is set
 * while such a close is pending. Show and OnDestroy drop it, so an old close cannot hide a tooltip
 * that was opened again.
 */
#include "app/shared/ui/tooltips/TooltipWidget.h"

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Transform.h"

#include <array>
#include <utility>

namespace Norvale::Application::SharedUI {

int TooltipWidget::CloseHash() {
    static const int hash = Animation::Animator::StringToHash("close");
    return hash;
}

const std::string& TooltipWidget::OpenTrigger(TooltipDirection direction) {
    static const std::array<std::string, 8> triggers{
        "openUp",     "openDown",    "openLeft",     "openRight",
        "openUpLeft", "openUpRight", "openDownLeft", "openDownRight",
    };
    const auto index = static_cast<std::int32_t>(direction);
    if (index < 0 || index >= static_cast<std::int32_t>(triggers.size())) {
        throw System::ArgumentOutOfRangeException(
            "direction", "The tooltip direction " + std::to_string(index) + " is out of range.");
    }
    return triggers[static_cast<std::size_t>(index)];
}

void TooltipWidget::Awake() {
    if (background_) background_->OnClick().AddListener([this] { Close(); });
    Hide();
}

void TooltipWidget::OnDestroy() {
    StopWaitingForExit();
}

void TooltipWidget::Show(Scene::Transform& parent, TooltipDirection direction) {
    // Looked up first because it throws for an unknown direction, which then leaves the pending
    // close, the position and the active state untouched.
    const std::string& trigger = OpenTrigger(direction);
    StopWaitingForExit();
    if (tooltipTransform_ != nullptr) tooltipTransform_->SetPosition(parent.Position());
    GameObject()->SetActive(true);
    if (animator_) animator_->SetTrigger(trigger);
}

void TooltipWidget::Hide() {
    if (const auto object = GameObject()) object->SetActive(false);
}

void TooltipWidget::Close() {
    if (!animator_) {
        Hide();
        return;
    }
    animator_->SetTrigger(CloseHash());
    // A second Close while one is pending sets the trigger again but must not add another
    // listener.
    if (exitListener_) return;
    exitListener_ = animator_->OnStateMachineExit().AddListener([this] {
        StopWaitingForExit();
        Hide();
    });
}

void TooltipWidget::StopWaitingForExit() {
    if (!exitListener_) return;
    // The member is emptied before Dispose runs, so a nested call finds nothing to dispose twice.
    std::exchange(exitListener_, nullptr)->Dispose();
}

}  // namespace Norvale::Application::SharedUI

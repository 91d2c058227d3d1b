/*
 * Builds the state machine behind the tooltips: Hidden goes to Open on one of eight triggers, Open
 * to Closing on "close", and Closing to the exit, which TooltipWidget::Close waits for before it
 * hides the object.
 */
#include "app/shared/ui/tooltips/TooltipAnimator.h"

#include "app/shared/ui/tooltips/TooltipWidget.h"

namespace Norvale::Application::SharedUI {

std::shared_ptr<const Animation::AnimatorController> TooltipAnimatorController(float closeSeconds) {
    using Animation::AnimatorCondition;
    using Animation::AnimatorController;
    using Animation::AnimatorTransition;
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Tooltip";
    controller->states = {{"Hidden", nullptr, 1, true},
                          {"Open", nullptr, 1, true},
                          {"Closing", nullptr, closeSeconds, false}};
    // Covers the enumerators' values 0 to 7; a ninth direction needs this bound and OpenTrigger's
    // table extended together.
    for (int d = 0; d < 8; ++d) {
        const std::string& trigger = TooltipWidget::OpenTrigger(static_cast<TooltipDirection>(d));
        controller->parameters.push_back({trigger});
        controller->transitions.push_back(
            AnimatorTransition("Hidden", "Open", {{AnimatorCondition::Mode::If, trigger}}));
    }
    controller->parameters.push_back({"close"});
    controller->transitions.push_back(
        AnimatorTransition("Open", "Closing", {{AnimatorCondition::Mode::If, "close"}}));
    // Has no condition: the closing state leaves by time alone, once it has played.
    controller->transitions.push_back(
        AnimatorTransition("Closing", AnimatorController::kExitState, {}, 1.0f));
    return controller;
}

}  // namespace Norvale::Application::SharedUI

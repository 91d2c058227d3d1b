#pragma once
// The animator controller of the shared tooltips: any open trigger opens the bubble, "close"
// plays the closing state, whose end leaves the state machine (so the tooltip hides).

#include "platform_if/animation/AnimatorController.h"

#include <memory>

namespace Norvale::Application::SharedUI {

std::shared_ptr<const Animation::AnimatorController> TooltipAnimatorController(float closeSeconds);

}  // namespace Norvale::Application::SharedUI

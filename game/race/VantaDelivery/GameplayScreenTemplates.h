#pragma once
// The race screen's stored template, "GameplayScreen": the screen over the race track (the car
// race view's template, which must be registered too) with its widgets (header and coins,
// question panel with its timer and feedback banner, radial clock, start countdown, answer
// buttons, the right-answer booster button and its animation, win or lose banner and the won or
// lost panel).

#include "app/shared/ui/avatar/DefaultAvatars.h"
#include "platform_if/scene/World.h"

#include <memory>

namespace Norvale::Features::Gameplay::VantaDelivery {

inline constexpr const char* GameplayScreenTemplate = "GameplayScreen";
inline constexpr int AnswerButtonCount = 4;

void RegisterGameplayScreenTemplates(
    Scene::World& world, std::shared_ptr<Application::SharedUI::DefaultAvatars> avatars);

}  // namespace Norvale::Features::Gameplay::VantaDelivery

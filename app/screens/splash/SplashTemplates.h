#pragma once
// The splash's stored template, "SplashScreen": the logo image, with a logo per game language.

#include "platform_if/scene/World.h"

namespace Norvale::Features::Splash {

inline constexpr const char* SplashScreenTemplate = "SplashScreen";

void RegisterSplashTemplates(Scene::World& world);

}  // namespace Norvale::Features::Splash

#pragma once
// The stored templates of the welcome pack: the popup ("WelcomePackPopup", the name the view
// settings give it) and the widget, which the dashboard's template adds with AddWelcomePackWidget.

#include "economy/shop/WelcomePack/VantaWelcomePackWidget.h"
#include "platform_if/scene/World.h"

#include <memory>

namespace Norvale::Features::Shop::WelcomePack {

inline constexpr const char* WelcomePackPopupTemplate = "WelcomePackPopup";

void RegisterWelcomePackTemplates(Scene::World& world);

std::shared_ptr<VantaWelcomePackWidget> AddWelcomePackWidget(Scene::World& world,
                                                             Scene::GameObject& parent);

}  // namespace Norvale::Features::Shop::WelcomePack

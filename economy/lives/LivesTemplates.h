#pragma once
// The stored templates of the lives feature: the out-of-lives popup (view id "OutOfLivesPopup")
// with the tooltip it shows when no video is ready, and the lives widget the dashboard places.
//
//   RegisterLivesTemplates(world);
//   AddLivesWidget(world, *dashboardRoot);

#include "economy/lives/VantaLivesWidget.h"
#include "platform_if/scene/World.h"

#include <memory>

namespace Norvale::Features::Lives {

inline constexpr const char* OutOfLivesPopupTemplate = "OutOfLivesPopup";
inline constexpr const char* NoVideoTooltipTemplate = "OutOfLivesNoVideoTooltip";

void RegisterLivesTemplates(Scene::World& world);

// A lives widget, a bar and its label, as a child "Lives" of `parent`.
std::shared_ptr<VantaLivesWidget> AddLivesWidget(Scene::World& world, Scene::GameObject& parent);

}  // namespace Norvale::Features::Lives

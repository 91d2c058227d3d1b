#pragma once
// The stored templates of missions: the reward popup ("MissionRewardPopup") and the mission
// widget, which the dashboard's template adds with AddMissionWidget.

#include "platform_if/scene/World.h"
#include "progression/missions/VantaDelivery/VantaMissionWidget.h"

#include <memory>

namespace Norvale::Features::Missions::VantaDelivery {

inline constexpr const char* MissionRewardPopupTemplate = "MissionRewardPopup";

void RegisterMissionsTemplates(Scene::World& world);

// The widget builds its presenter from the registry when it wakes.
std::shared_ptr<VantaMissionWidget> AddMissionWidget(Scene::World& world,
                                                     Scene::GameObject& parent);

}  // namespace Norvale::Features::Missions::VantaDelivery

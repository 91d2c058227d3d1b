#pragma once
// The mission reward popup from the view cache (view id "MissionRewardPopup": made once, made
// again only when destroyed).

#include "progression/missions/VantaDelivery/VantaMissionsRewardPopup.h"

#include <memory>

namespace Norvale::Features::Missions::Providers::MissionsRewardPopupProvider {

inline constexpr const char* ViewId = "MissionRewardPopup";

std::shared_ptr<VantaDelivery::VantaMissionsRewardPopup> View();

}  // namespace Norvale::Features::Missions::Providers::MissionsRewardPopupProvider

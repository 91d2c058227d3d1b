#pragma once
// The stored templates of the daily bonus: the popup with its seven day cells
// ("DailyBonusPopup"), the reveal of a claimed reward ("DailyBonusRewardPopup"), and the
// dashboard's widget, which the dashboard's template adds with AddDailyBonusWidget.

#include "economy/dailybonus/VantaDelivery/VantaDailyBonusWidget.h"
#include "platform_if/scene/World.h"

#include <memory>

namespace Norvale::Features::DailyBonus::VantaDelivery {

inline constexpr const char* DailyBonusPopupTemplate = "DailyBonusPopup";
inline constexpr const char* RewardRevealTemplate = "DailyBonusRewardPopup";
// The reveal's closing clip.
inline constexpr float RevealCloseSeconds = 0.5f;

// The popup and the reveal read the car configurations from the registry when they are made.
void RegisterDailyBonusTemplates(Scene::World& world);

std::shared_ptr<VantaDailyBonusWidget> AddDailyBonusWidget(Scene::World& world,
                                                           Scene::GameObject& parent);

}  // namespace Norvale::Features::DailyBonus::VantaDelivery

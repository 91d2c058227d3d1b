#pragma once
// The simulated spaces' stored templates: a banner strip with one button, and the interstitial
// (body and close button) and rewarded-video (body, close and skip buttons) screens with an
// animator that fades them in and out. The application registers them with its world before the
// simulated spaces show anything.

#include "platform_if/scene/World.h"

#include <string_view>

namespace Norvale::XAds::Scripts {

inline constexpr std::string_view BannerTemplateName = "Norvale/XAds/VantaBanner";
inline constexpr std::string_view InterstitialTemplateName = "Norvale/XAds/VantaInterstitial";
inline constexpr std::string_view RewardedVideoTemplateName = "Norvale/XAds/VantaRewardedVideo";

inline constexpr const char* FadeInTrigger = "fadeIn";
inline constexpr const char* FadeOutTrigger = "fadeOut";

void RegisterVantaAdTemplates(Scene::World& world);

}  // namespace Norvale::XAds::Scripts

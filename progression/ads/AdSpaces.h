/*
 * Holds the string keys that callers pass to the banner, interstitial and rewarded services,
 * grouped by ad format, with one key per placement.
 */
#pragma once
// The game's ad spaces by name.

namespace Norvale::Features::Ads {

struct BannerSpace {
    static constexpr const char* Dashboard = "dashboard_banner";
};

struct InterstitialSpace {
    static constexpr const char* GameFinish = "game_finish_interstitial";
};

struct RewardedSpace {
    static constexpr const char* GameFinish = "game_finish_rewarded";
    static constexpr const char* RechargeLives = "recharge_lives_rewarded";
};

}  // namespace Norvale::Features::Ads

#pragma once
// The names of the features that remote toggles switch. Scene components carry names of their own.

namespace Norvale::Features::FeatureChecker::Domain::Feature {

inline constexpr const char* Leagues = "Leagues";
inline constexpr const char* DailyBonusV2 = "DailyBonus_V2";
inline constexpr const char* Lives = "Lives";
inline constexpr const char* Missions = "Missions";
inline constexpr const char* CarsParts = "CarsParts";
inline constexpr const char* ChangeRealUsername = "ChangeRealUsername";
inline constexpr const char* FakeAvatarsInRanking = "FakeAvatarsInRanking";

}  // namespace Norvale::Features::FeatureChecker::Domain::Feature

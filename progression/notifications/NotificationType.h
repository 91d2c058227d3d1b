#pragma once
// The kinds of local notification the game sends; the re-engagement schedule uses 0, 2, 4, 5
// and 6. At most one dated notification of a kind waits at a time.

#include <string_view>

namespace Norvale::Features::Notifications::NotificationType {

inline constexpr std::string_view Reengagement0 = "reengagement_0";
inline constexpr std::string_view Reengagement1 = "reengagement_1";
inline constexpr std::string_view Reengagement2 = "reengagement_2";
inline constexpr std::string_view Reengagement3 = "reengagement_3";
inline constexpr std::string_view Reengagement4 = "reengagement_4";
inline constexpr std::string_view Reengagement5 = "reengagement_5";
inline constexpr std::string_view Reengagement6 = "reengagement_6";

}  // namespace Norvale::Features::Notifications::NotificationType

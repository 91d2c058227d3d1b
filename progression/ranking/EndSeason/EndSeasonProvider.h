#pragma once
// The end-of-season popup from the view cache (view id "EndSeasonPopup": made once, made again
// only when destroyed), for pushing as an overlay. Null while neither the view settings nor the
// scene have a template for it.

#include "toolkit/navigator/VantaView.h"

#include <memory>

namespace Norvale::Features::EndSeason::EndSeasonProvider {

inline constexpr const char* ViewId = "EndSeasonPopup";

std::shared_ptr<::ViewNavigator::Infrastructure::Behaviours::VantaView> View();

}  // namespace Norvale::Features::EndSeason::EndSeasonProvider

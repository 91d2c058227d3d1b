#pragma once
// The end-of-season popup from the view cache (view id "EndSeasonPopup": made once, made again
// only when destroyed), for pushing as an overlay, and its presenter built from the registry.
// View() is null while neither the view settings nor the scene have a template for it.

#include "progression/ranking/EndSeason/EndSeasonPresenter.h"
#include "progression/ranking/EndSeason/EndSeasonScreen.h"
#include "toolkit/navigator/VantaView.h"

#include <memory>

namespace Norvale::Features::EndSeason::EndSeasonProvider {

inline constexpr const char* ViewId = "EndSeasonPopup";

std::shared_ptr<::ViewNavigator::Infrastructure::Behaviours::VantaView> View();

std::unique_ptr<Presentation::EndSeasonPresenter> Presenter(Presentation::EndSeasonScreen& screen);

}  // namespace Norvale::Features::EndSeason::EndSeasonProvider

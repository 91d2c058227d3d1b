#pragma once
// The dashboard, made once and cached under the view id "DashboardScreen", and its presenter built
// from the registry.

#include "app/screens/dashboard/DashboardScreen.h"
#include "app/screens/dashboard/DashboardScreenPresenter.h"
#include "toolkit/navigator/VantaView.h"

#include <memory>

namespace Norvale::Features::Dashboard::DashboardScreenProvider {

inline constexpr const char* ViewId = "DashboardScreen";

std::shared_ptr<::ViewNavigator::Infrastructure::Behaviours::VantaView> View();
// Needs the bus, RoomJoiner, UserProvider, DashboardBanner, LoaderView, MetricsService,
// LivesGate and MatchesCount registered.
std::shared_ptr<DashboardScreenPresenter> Presenter(DashboardScreen& screen);

}  // namespace Norvale::Features::Dashboard::DashboardScreenProvider

#pragma once
// The waiting-room overlay, made once and cached under the view id "RoomScreen", and its
// presenter built from the registry. The race screen pushes View() as an overlay when it shows.
//
//   navigator->PushOverlayView(RoomScreenProvider::View());

#include "game/room/RoomScreen.h"
#include "game/room/RoomScreenPresenter.h"
#include "toolkit/navigator/VantaView.h"

#include <memory>

namespace Norvale::Features::Room::RoomScreenProvider {

inline constexpr const char* ViewId = "RoomScreen";

std::shared_ptr<::ViewNavigator::Infrastructure::Behaviours::VantaView> View();
// Needs the bus, UserProvider, MetricsService, GameplayService and DelayedExecutor registered.
std::unique_ptr<RoomScreenPresenter> Presenter(RoomScreen& screen);

}  // namespace Norvale::Features::Room::RoomScreenProvider

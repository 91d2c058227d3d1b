#pragma once
// The waiting-room overlay, made once and cached under the view id "RoomScreen", and its
// presenter built from the registry. The race screen pushes View() as an overlay when it shows.
//
//   navigator->PushOverlayView(RoomScreenProvider::View());
//
// - The race screen opens the waiting room as an overlay on its own navigator:
//   `PushOverlayView(Room::RoomScreenProvider::View())` (the cached "RoomScreen"). The room needs
//   the bus, `UserProvider`, `MetricsService`, `GameplayService`, `DelayedExecutor` and
//   `SoundFxController` registered; it dismisses itself 1 s after "CountdownEvent" unless a
//   "DisconnectEvent" comes first, and its back button abandons the room and restarts navigation at
//   the home screen. Opponents beyond its five slots are left out (one warning per status).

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

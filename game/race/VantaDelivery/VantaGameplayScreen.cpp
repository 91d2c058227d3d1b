/*
 * Turns the view's appearing and disappearing into the events its presenter listens to, and
 * carries out the two pushes the presenter asks for. The presenter exists from Awake to OnDestroy,
 * so it is attached before the first appearance.
 */
#include "game/race/VantaDelivery/VantaGameplayScreen.h"

#include "app/features/audio/MusicPlayer.h"
#include "game/race/Providers/GameplayScreenProvider.h"
#include "game/results/RoundResultProvider.h"
#include "game/room/RoomScreenProvider.h"
#include "platform_if/time/IFrameLoop.h"

namespace Norvale::Features::Gameplay::VantaDelivery {

void VantaGameplayScreen::Awake() {
    presenter_ = Providers::GameplayScreenProvider::Presenter(*this);
}

void VantaGameplayScreen::OnDestroy() {
    // The presenter refers to this screen, so it is released before the base class tears the view
    // down.
    presenter_.reset();
    VantaView::OnDestroy();
}

void VantaGameplayScreen::DidAppear() {
    RaiseEnabled();
    Platform::CurrentFrameLoop().Time().SetSleepTimeout(Platform::ITime::NeverSleep);
}

void VantaGameplayScreen::WillDisappear() {
    Platform::CurrentFrameLoop().Time().SetSleepTimeout(Platform::ITime::SystemSetting);
    RaiseDisabled();
}

void VantaGameplayScreen::ShowRoom() {
    PushOverlayView(Room::RoomScreenProvider::View());
}

void VantaGameplayScreen::ShowGameEnded(
    const std::shared_ptr<Package::ViewNavigator::Domain::Navigator>& navigator,
    const Core::Domain::Events::GameEndedEvent& gameEndedEvent) {
    // Without a music player the result is still pushed.
    if (const auto music = Shared::MusicPlayer::Instance()) music->PlayDashboardMusic();
    const auto roundResult = RoundResult::RoundResultProvider::View();
    // The event is set before the push, so the result screen has its data when it appears. With a
    // null navigator the music still changes but nothing is pushed.
    roundResult->SetGameEnded(gameEndedEvent);
    if (navigator != nullptr) navigator->PushView(roundResult);
}

}  // namespace Norvale::Features::Gameplay::VantaDelivery

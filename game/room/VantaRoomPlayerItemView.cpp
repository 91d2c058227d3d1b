/*
 * Hands one user to the slot's avatar, name and car; the four fields are used unchecked, so they
 * must be set before these calls.
 */
#include "game/room/VantaRoomPlayerItemView.h"

namespace Norvale::Features::Room {

void VantaRoomPlayerItemView::Clear() {
    playerName->SetText(EmptyName);
}

void VantaRoomPlayerItemView::Show(const Application::User& user) {
    userAvatar->Populate(user);
    playerName->SetText(user.DisplayName());
    car->Setup(user);
    animator->SetTrigger(IntroTrigger);
}

void VantaRoomPlayerItemView::StartRace() {
    animator->SetTrigger(StartRaceTrigger);
}

}  // namespace Norvale::Features::Room

#pragma once
// The waiting room as its presenter drives it: one slot for the player and a fixed row of slots
// for the opponents, a back button that appears late, and the start animation that hands over to
// the race.

#include "app/shared/ui/Presentable.h"
#include "app/shared/values/User.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "platform_if/scene/Event.h"

#include <cstddef>

namespace Norvale::Features::Room {

class RoomScreen : public virtual Application::SharedUI::Presentable {
  public:
    // Raised when the player clicks the back button.
    virtual Scene::Event<>& OnCancel() = 0;
    // Every slot's name becomes "..."; avatars and cars stay as they were.
    virtual void ClearUsers() = 0;
    virtual void ShowPlayer(const Application::User& playerUser) = 0;
    // `position` counts from 0 and is below OpponentSlotCount().
    virtual void ShowOpponent(std::size_t position, const Application::User& opponent) = 0;
    virtual std::size_t OpponentSlotCount() const = 0;
    // Plays the start animation on every slot and dismisses the overlay 1 s later.
    virtual void StartCountdown(
        const Gameplay::Core::Domain::Events::CountdownEvent& countdownEvent) = 0;
    // The home screen becomes the only screen.
    virtual void GoBack() = 0;
    virtual void EnableBackButton() = 0;
    // Drops a pending dismissal: the race service's error popup takes over.
    virtual void OnGameDisconnected() = 0;
};

}  // namespace Norvale::Features::Room

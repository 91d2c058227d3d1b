/*
 * Fills one standings row from a player and passes later animation requests to the car it shows.
 * Each part may be missing, as on the empty track row, and is then skipped.
 */
#include "game/results/RoundResultItem.h"

namespace Norvale::Features::Gameplay::RoundResult {

RoundResultItem& RoundResultItem::Populate(const Core::Domain::Player& player) {
    player_ = Functional::Maybe::ToMaybe(player);
    if (parts_.avatar != nullptr) parts_.avatar->Populate(player.User);
    if (parts_.title != nullptr) parts_.title->SetText(player.User.DisplayName());
    if (parts_.car != nullptr) {
        // Setup comes first because the instance read next is the one to animate.
        parts_.car->Setup(player.User);
        if (const auto& car = parts_.car->CarInstance()) car->ShowRaceAnimation();
    }
    return *this;
}

RoundResultItem& RoundResultItem::Crash() {
    if (const auto car = Car()) car->ShowCrashAnimation();
    return *this;
}

RoundResultItem& RoundResultItem::Celebrate() {
    if (const auto car = Car()) car->ShowCelebrateAnimation();
    return *this;
}

std::shared_ptr<CarRace::CarView> RoundResultItem::Car() const {
    if (parts_.car == nullptr) return nullptr;
    const auto& car = parts_.car->CarInstance();
    // A destroyed car counts as no car, so a late Crash or Celebrate does nothing.
    return Scene::IsAlive(car) ? car : nullptr;
}

bool RoundResultItem::IsPlayer(const Functional::Maybe::Maybe<Core::Domain::Player>& player) const {
    return player_.HasValue() && player.HasValue() &&
           player_.Value().User.IsSameUser(player.Value().User);
}

}  // namespace Norvale::Features::Gameplay::RoundResult

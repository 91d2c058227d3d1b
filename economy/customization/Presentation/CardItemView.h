#pragma once
// One card of the garage as the presenter hands it to the screen: the car, its state, the league
// that locks it and, with car parts on, its parts progress.

#include "core/maybe/Maybe.h"
#include "economy/customization/Core/Domain/CarId.h"
#include "progression/leagues/Core/Domain/LeagueId.h"

#include <cstdint>

namespace Norvale::Features::Customization::Presentation {

enum class CardState {
    // Not owned, can be won now.
    LockedPurchasable = 0,
    PurchasedNotEquipped = 1,
    InUse = 2,
    // A placeholder, added by the screen only.
    ComingSoon = 3,
    // Not owned, its minimum league is above the player's.
    LeagueLocked = 4,
    // Owned, won on this screen and not equipped since.
    PurchasedNeverEquipped = 5,
};

struct CarProgress {
    std::int32_t Current = 0;
    std::int32_t Total = 0;
    bool Completed() const { return Current >= Total; }
    bool operator==(const CarProgress&) const = default;
};

struct CardItemView {
    Core::Domain::CarId CarId = Core::Domain::CarId::Classic;
    Presentation::CardState CardState = CardState::LockedPurchasable;
    // The car's own minimum league for a LeagueLocked card, Wood for every other.
    Leagues::Core::Domain::LeagueId MinimumLeagueForCard = Leagues::Core::Domain::LeagueId::Wood;
    // Present only with car parts on.
    Functional::Maybe::Maybe<Presentation::CarProgress> CarProgress;
};

}  // namespace Norvale::Features::Customization::Presentation

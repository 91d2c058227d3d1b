#include "game/results/RoundResultItem.h"

namespace Norvale::Features::Gameplay::RoundResult {

RoundResultItem& RoundResultItem::Populate(const Core::Domain::Player& player) {
    player_ = Functional::Maybe::ToMaybe(player);
    if (parts_.avatar != nullptr) parts_.avatar->Populate(player.User);
    if (parts_.title != nullptr) parts_.title->SetText(player.User.DisplayName());
    return *this;
}

RoundResultItem& RoundResultItem::Crash() {
    return *this;
}

RoundResultItem& RoundResultItem::Celebrate() {
    return *this;
}

bool RoundResultItem::IsPlayer(const Functional::Maybe::Maybe<Core::Domain::Player>& player) const {
    return player_.HasValue() && player.HasValue() &&
           player_.Value().User.IsSameUser(player.Value().User);
}

}  // namespace Norvale::Features::Gameplay::RoundResult

/*
 * Fills one ranking row from a user, a place, a point count and an optional reward. The short
 * Populate settles the avatar toggle and hands over to the long one, which does the work and
 * remembers the user for IsUser. Each part may be missing from a template, so each is checked
 * before use.
 */
#include "progression/ranking/VantaDelivery/Widgets/RankingItemView.h"

#include "app/di/DependencyManager.h"
#include "app/features/Feature.h"
#include "app/features/FeatureInterfaces.h"

#include <string>

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

bool RankingItemView::FakeAvatarsEnabled() {
    return Application::DependencyManager::Resolve<FeatureChecker::Domain::FeatureCheck>()
        ->IsFeatureEnabled(FeatureChecker::Domain::Feature::FakeAvatarsInRanking);
}

void RankingItemView::Populate(std::int32_t position, const Application::User& user,
                               std::int64_t points,
                               const Functional::Maybe::Maybe<Core::Domain::Reward>& reward,
                               bool isCurrentPlayer) {
    Populate(position, user, points, reward, isCurrentPlayer,
             !isCurrentPlayer && parts_.Avatar != nullptr && FakeAvatarsEnabled());
}

void RankingItemView::Populate(std::int32_t position, const Application::User& user,
                               std::int64_t points,
                               const Functional::Maybe::Maybe<Core::Domain::Reward>& reward,
                               bool isCurrentPlayer, bool fakeAvatarsForOthers) {
    user_ = Functional::Maybe::ToMaybe(user);
    if (parts_.PositionNumber != nullptr) parts_.PositionNumber->SetText(std::to_string(position));
    if (parts_.UserName != nullptr) parts_.UserName->SetText(user.DisplayName());
    SetTrophies(points);
    if (parts_.Background != nullptr) {
        // Both cases set a colour, so a row filled again for another user does not keep the
        // player's colour.
        parts_.Background->SetColor(isCurrentPlayer ? parts_.PlayerBackgroundColor
                                                    : parts_.RegularBackgroundColor);
    }
    if (reward.HasValue() && parts_.TooltipTrigger != nullptr) {
        parts_.TooltipTrigger->SetupReward(reward.Value(),
                                           Application::SharedUI::TooltipDirection::Down);
    }
    // The avatar comes last because this return ends the method; a step added below it would be
    // skipped on rows without one.
    if (parts_.Avatar == nullptr) return;
    if (!isCurrentPlayer && fakeAvatarsForOthers) {
        parts_.Avatar->PopulateWithFakeAvatar(user);
    } else {
        parts_.Avatar->Populate(user);
    }
}

void RankingItemView::SetTrophies(std::int64_t points) {
    if (parts_.Points != nullptr) parts_.Points->SetText(std::to_string(points));
}

bool RankingItemView::IsUser(const Application::UserId& userId) const {
    // Before the first Populate there is no user to read, so the answer is false for any id.
    return user_.HasValue() && user_.Value().UserId() == userId;
}

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets

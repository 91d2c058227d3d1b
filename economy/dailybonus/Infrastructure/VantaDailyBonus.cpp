/*
 * Turns the stored index and claim date into today's state, and moves both on when a reward is
 * paid. Building a summary can write: a lapsed run is set back to 0 in the store. The claim
 * advances the index it finds and does no such reset, so a summary has to be fetched before it.
 */
#include "economy/dailybonus/Infrastructure/VantaDailyBonus.h"

#include "app/shared/bus/ApplicationEvents.h"
#include "economy/dailybonus/Core/Domain/ClaimDays.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/Rx.h"

#include <algorithm>
#include <utility>

namespace Norvale::Features::DailyBonus::Infrastructure {

using Core::Domain::DailyBonusSummary;
using Core::Domain::DaysSinceLastClaim;

Functional::Maybe::Maybe<DailyBonusSummary> VantaGetDailyBonus::Execute() {
    std::int32_t index = repository_->GetCurrentRewardIndex();
    // Seven claims take the index from 0 to 7. Testing this before the date keeps a finished bonus
    // from being restarted by the days that follow.
    if (index > LastDayIndex) return Functional::Maybe::Nothing;
    const auto days = DaysSinceLastClaim(repository_->LastClaimDate(), serverClock_->NowInServer());
    if (days.IsNothing() || days.Value() > 1) {
        repository_->SetCurrentRewardIndex(0);
        index = 0;
    }
    // With index 3, a day count of 0 gives CurrentDay 2, a count of 1 gives 3, and a count of 2
    // gives 0 after the reset.
    const bool claimedToday = days.HasValue() && days.Value() == 0;
    DailyBonusSummary summary;
    // A claim today with no reward counted (a store written by hand) still shows the first day.
    summary.CurrentDay = claimedToday ? std::max(0, index - 1) : std::max(0, index);
    summary.Rewards = repository_->GetRewardsConfiguration();
    summary.IsTodayClaimed = claimedToday;
    // Adding the server's remaining time to the device clock lets a countdown use the device clock
    // even when the two disagree.
    summary.NextRewardDate = clock_->Now() + serverClock_->ToNextDay();
    return Functional::Maybe::ToMaybe(std::move(summary));
}

Reactive::Observable<Reactive::Unit> VantaClaimDailyBonus::Execute(
    std::shared_ptr<Core::Domain::DayReward> reward) {
    // Defer makes the checks run at subscription, on the progress stored then. The lambdas hold
    // shared pointers, not `this`, so the stream may outlive the action.
    return Reactive::Defer([repository = repository_, serverClock = serverClock_,
                            eventBus = eventBus_,
                            reward]() -> Reactive::Observable<Reactive::Unit> {
        const bool over = repository->GetCurrentRewardIndex() > VantaGetDailyBonus::LastDayIndex;
        const auto days =
            DaysSinceLastClaim(repository->LastClaimDate(), serverClock->NowInServer());
        if (over || (days.HasValue() && days.Value() == 0)) {
            Engine::ConsoleLog::Warning(
                "Daily bonus: no reward to claim today; the claim pays nothing");
            return Reactive::Empty<Reactive::Unit>();
        }
        auto paid = std::make_shared<bool>(false);
        return reward->Deposit().Do(
            [repository, serverClock, paid](Reactive::Unit) {
                repository->SetLastClaimDate(serverClock->NowInServer());
                repository->SetCurrentRewardIndex(repository->GetCurrentRewardIndex() + 1);
                *paid = true;
            },
            [](const std::exception_ptr&) {},
            [repository, eventBus, paid] {
                if (!*paid) return;
                // Sent on completion, after the index was stored: claiming at index 2 publishes 3.
                eventBus->Publish(
                    Application::DailyBonusCollectedEvent::Topic,
                    Application::DailyBonusCollectedEvent{repository->GetCurrentRewardIndex()});
            });
    });
}

}  // namespace Norvale::Features::DailyBonus::Infrastructure

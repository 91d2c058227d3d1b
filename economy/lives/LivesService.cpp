/*
 * Keeps the lives count and the recharge start date in step in the repository. Asking for a
 * summary first turns elapsed time into lives; consuming and depositing work on the stored count
 * as it stands. Both kinds of deposit cap their sum and end in StoreDeposit, which writes before
 * it publishes. The count and the date are read from the repository again whenever they are
 * needed, while the configuration is read once at construction.
 */
#include "economy/lives/LivesService.h"

#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/clock/DateUtils.h"
#include "economy/lives/NotEnoughLivesException.h"
#include "platform_if/log/ConsoleLog.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace Norvale::Features::Lives {

using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;

namespace {

// initial + added, capped at the maximum, without overflowing on a huge deposit.
std::int32_t CappedSum(std::int64_t initial, std::int64_t added, std::int32_t maximum) {
    // The sum is made in 64 bits, so 5 + 2147483647 stays correct until the cap brings it to 8.
    // There is no lower bound: 5 + -3 gives 2, which the callers reject as not above the initial
    // count.
    return static_cast<std::int32_t>(std::min<std::int64_t>(initial + added, maximum));
}

}  // namespace

LivesService::LivesService(std::shared_ptr<LivesRepository> repository,
                           std::shared_ptr<Configurations> configurations,
                           std::shared_ptr<Application::Clock> clock,
                           std::shared_ptr<Application::ApplicationEventBus> bus)
    : repository_(std::move(repository)),
      config_(configurations->Get()),
      clock_(std::move(clock)),
      bus_(std::move(bus)) {}

LivesSummary LivesService::GetLivesSummary() {
    Engine::ConsoleLog::Info("Lives - GetLivesSummary");
    // Must precede the two reads below, since it can change both the count and the date.
    LivesRechargeByTime(clock_->Now());
    return LivesSummary{CurrentLives(), NextLifeRechargeDate()};
}

void LivesService::ConsumeLife() {
    Engine::ConsoleLog::Info("Lives - ConsumeLife");
    const std::int32_t current = CurrentLives();
    if (current <= 0) {
        throw NotEnoughLivesException();
    }
    repository_->SetLives(current - 1);
    // A second life lost during a recharge leaves the date alone, otherwise every race would
    // restart the countdown.
    if (!repository_->GetRepositionStartDate().HasValue()) {
        repository_->SetRepositionStartDate(Functional::Maybe::ToMaybe(clock_->Now()));
    }
    bus_->Publish(Application::LifeConsumedEvent{current});
}

void LivesService::DepositLives(std::int32_t livesToDeposit) {
    Engine::ConsoleLog::Info("Lives - Deposit lives video" + std::to_string(livesToDeposit));
    const std::int32_t initial = CurrentLives();
    const std::int32_t final = CappedSum(initial, livesToDeposit, config_.MaximumLives);
    // Zero, negative and already full deposits end here with no write and no event.
    if (final <= initial) {
        return;
    }
    StoreDeposit(initial, final);
}

std::int32_t LivesService::CurrentLives() {
    return repository_->GetLives().OrElse(config_.InitialLives);
}

Maybe<System::DateTime> LivesService::NextLifeRechargeDate() {
    return repository_->GetRepositionStartDate().Select(
        [this](const System::DateTime& start) { return start + config_.RechargeTime; });
}

void LivesService::LivesRechargeByTime(const System::DateTime& now) {
    const Maybe<System::DateTime> start = repository_->GetRepositionStartDate();
    if (!start.HasValue()) {
        return;
    }
    const std::int64_t periods =
        Application::DateUtils::Divide(now - start.Value(), config_.RechargeTime);
    // A clock set back before the start gives no positive count, so the store stays as it is.
    if (periods > 0) {
        DepositLivesByRecharge(static_cast<std::int32_t>(
            std::min<std::int64_t>(periods, std::numeric_limits<std::int32_t>::max())));
    }
}

void LivesService::DepositLivesByRecharge(std::int32_t livesToRecharge) {
    Engine::ConsoleLog::Info("Lives - Deposit lives " + std::to_string(livesToRecharge));
    const std::int32_t initial = CurrentLives();
    const std::int32_t final = CappedSum(initial, livesToRecharge, config_.MaximumLives);
    if (final <= initial) {
        return;
    }
    // At the maximum the date is left to StoreDeposit, which clears it.
    if (final < config_.MaximumLives) {
        // The part of a period already elapsed keeps counting toward the next life.
        const Maybe<System::DateTime> start = repository_->GetRepositionStartDate();
        if (start.HasValue()) {
            // Moves the start by the periods paid out. With 5 lives and 31 minutes elapsed, 2
            // lives are credited and the start moves 30 minutes, leaving 1 minute counted. This
            // must happen before the event goes out, or a summary asked for by a subscriber would
            // credit the same periods again.
            repository_->SetRepositionStartDate(Functional::Maybe::ToMaybe(
                start.Value() +
                System::TimeSpan::FromTicks(config_.RechargeTime.Ticks() * (final - initial))));
        }
    }
    StoreDeposit(initial, final);
}

void LivesService::StoreDeposit(std::int32_t initial, std::int32_t final) {
    repository_->SetLives(final);
    if (final == config_.MaximumLives) {
        repository_->SetRepositionStartDate(Nothing);
    }
    bus_->Publish(Application::LivesDepositedEvent{initial, final});
}

}  // namespace Norvale::Features::Lives

/*
 * Pays the three kinds of reward through streams: coins and cars run their action inside a Do
 * step, so nothing is paid until somebody subscribes, while boosters follow the stream of their
 * own deposit and log a metric on its value. The steps capture copies of the members they use, so
 * a stream can outlive the reward it came from.
 */
#include "economy/dailybonus/Core/Domain/BoosterReward.h"
#include "economy/dailybonus/Core/Domain/CarReward.h"
#include "economy/dailybonus/Core/Domain/CoinReward.h"
#include "platform/analytics/data/EventCategories.h"
#include "platform_if/rx/Rx.h"

#include <string>
#include <utility>

namespace Norvale::Features::DailyBonus::Core::Domain {

CoinReward::CoinReward(std::uint64_t amount,
                       std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins)
    : amount_(amount), depositCoins_(std::move(depositCoins)) {}

Reactive::Observable<Reactive::Unit> CoinReward::Deposit() {
    // The unit travels on only after Execute() has returned, so a subscriber that sees it knows
    // the coins were handed over.
    return Reactive::ReturnUnit().Do(
        [depositCoins = depositCoins_, amount = amount_](Reactive::Unit) {
            depositCoins->Execute(static_cast<std::int64_t>(amount),
                                  Functional::Maybe::ToMaybe(std::string("daily_bonus")));
        });
}

CarReward::CarReward(Customization::Core::Domain::CarId carId,
                     std::shared_ptr<Customization::Core::Actions::UnlockCar> unlockCar)
    : carId_(carId), unlockCar_(std::move(unlockCar)) {}

Reactive::Observable<Reactive::Unit> CarReward::Deposit() {
    return Reactive::ReturnUnit().Do(
        [unlockCar = unlockCar_, carId = carId_](Reactive::Unit) { unlockCar->Execute(carId); });
}

BoosterReward::BoosterReward(
    std::int32_t amount, std::shared_ptr<Boosters::Core::Actions::DepositBoosters> depositBoosters,
    std::shared_ptr<Metrics::MetricsService> metricsService)
    : amount_(amount),
      depositBoosters_(std::move(depositBoosters)),
      metricsService_(std::move(metricsService)) {}

Reactive::Observable<Reactive::Unit> BoosterReward::Deposit() {
    // Execute() is called by Deposit() itself, not by the subscription. The metric waits for the
    // deposit's unit, so a deposit that fails or completes empty logs nothing.
    return depositBoosters_->Execute(amount_).Do(
        [metricsService = metricsService_, amount = amount_](Reactive::Unit) {
            metricsService->LogEvent(
                Analytics::EventCategories::Economy(), "booster_earned",
                Functional::Maybe::ToMaybe(Metrics::MetricsProperties{
                    {"amount", std::to_string(amount)}, {"source", "daily_bonus"}}));
        });
}

}  // namespace Norvale::Features::DailyBonus::Core::Domain

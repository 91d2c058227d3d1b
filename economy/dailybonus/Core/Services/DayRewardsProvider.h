/*
 * Hands out rewards that are ready to pay: a caller gives just the amount or the car, and the
 * provider adds the shared actions it was constructed with. It holds no other state, and each Make
 * call builds a new reward, so two calls with the same amount give two objects paying through one
 * action. Making a reward pays nothing; that is left to its Deposit().
 */
#pragma once
// Makes the daily bonus's rewards, each paid through its own action.
//
//   provider->MakeCoinReward(50)->Deposit().Subscribe(...);   // 50 coins, source "daily_bonus"

#include "app/di/Constructors.h"
#include "app/shared/metrics/MetricsService.h"
#include "economy/customization/Core/Actions/UnlockCar.h"
#include "economy/dailybonus/Core/Domain/BoosterReward.h"
#include "economy/dailybonus/Core/Domain/CarReward.h"
#include "economy/dailybonus/Core/Domain/CoinReward.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "game/boosters/Core/Actions/DepositBoosters.h"

#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

namespace Norvale::Features::Boosters::Core::Services {

// Sits in the Boosters namespace, so the bare Actions::DepositBoosters is the boosters' own
// action, while the reward types have to be spelled out from DailyBonus.
class DayRewardsProvider {
  public:
    using Constructors =
        std::tuple<Application::Ctor<Inventory::Core::Actions::DepositCoins,
                                     Customization::Core::Actions::UnlockCar,
                                     Actions::DepositBoosters, Metrics::MetricsService>>;
    DayRewardsProvider(std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins,
                       std::shared_ptr<Customization::Core::Actions::UnlockCar> unlockCar,
                       std::shared_ptr<Actions::DepositBoosters> depositBoosters,
                       std::shared_ptr<Metrics::MetricsService> metricsService)
        : depositCoins_(std::move(depositCoins)),
          unlockCar_(std::move(unlockCar)),
          depositBoosters_(std::move(depositBoosters)),
          metricsService_(std::move(metricsService)) {}

    std::shared_ptr<DailyBonus::Core::Domain::CoinReward> MakeCoinReward(
        std::uint64_t amount) const {
        return std::make_shared<DailyBonus::Core::Domain::CoinReward>(amount, depositCoins_);
    }
    std::shared_ptr<DailyBonus::Core::Domain::CarReward> MakeCarReward(
        Customization::Core::Domain::CarId carId) const {
        return std::make_shared<DailyBonus::Core::Domain::CarReward>(carId, unlockCar_);
    }
    // The metrics service goes in as well, since a booster reward logs what was earned once its
    // deposit yields; the coin and car rewards take none.
    std::shared_ptr<DailyBonus::Core::Domain::BoosterReward> MakeBoosterReward(
        std::int32_t amount) const {
        return std::make_shared<DailyBonus::Core::Domain::BoosterReward>(amount, depositBoosters_,
                                                                         metricsService_);
    }

  private:
    std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins_;
    std::shared_ptr<Customization::Core::Actions::UnlockCar> unlockCar_;
    std::shared_ptr<Actions::DepositBoosters> depositBoosters_;
    std::shared_ptr<Metrics::MetricsService> metricsService_;
};

}  // namespace Norvale::Features::Boosters::Core::Services

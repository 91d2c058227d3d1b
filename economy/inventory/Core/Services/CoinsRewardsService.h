#pragma once
// The coin rewards of the game: what a race pays for its correct answers and the deposit of what
// the end of a season pays (the tier's amount is the ranking's rule, CoinsForEndingSeason). Once
// listening, it pays every race that earned coins.
//
//   rewards->StartListening();    // "GameEndedEvent" with 70 coins: deposit 70, "race"
//   rewards->OnEndSeason(300);    // deposit 300, "end_season_reward"

#include "app/di/Constructors.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "game/race/Core/Domain/RaceCoinReward.h"
#include "platform_if/rx/Disposable.h"

#include <cstdint>
#include <memory>
#include <tuple>

namespace Norvale::Features::Inventory::Core::Services {

class CoinsRewardsService {
  public:
    using Constructors =
        std::tuple<Application::Ctor<Actions::DepositCoins, Application::ApplicationEventBus>>;
    CoinsRewardsService(std::shared_ptr<Actions::DepositCoins> depositCoins,
                        std::shared_ptr<Application::ApplicationEventBus> eventBus);
    ~CoinsRewardsService();
    CoinsRewardsService(const CoinsRewardsService&) = delete;
    CoinsRewardsService& operator=(const CoinsRewardsService&) = delete;

    // 10 coins per correct answer; a negative count pays nothing.
    static constexpr std::int64_t RewardForTotalCorrectQuestions(std::int32_t correctQuestions) {
        return Gameplay::Core::Domain::RaceCoinsForCorrectQuestions(correctQuestions);
    }

    // Deposits the season's coins with source "end_season_reward", also when they are 0.
    void OnEndSeason(std::int64_t seasonCoins);

    // Pays each "GameEndedEvent" whose TotalCoinsReward is above 0, with source "race". A second
    // call keeps the one subscription.
    void StartListening();

  private:
    std::shared_ptr<Actions::DepositCoins> depositCoins_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    Reactive::DisposablePtr listening_;
};

}  // namespace Norvale::Features::Inventory::Core::Services

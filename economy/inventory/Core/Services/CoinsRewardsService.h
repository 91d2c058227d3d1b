#pragma once
// The coin rewards of the game: what a race pays for its correct answers and what the end of a
// season pays for its tier. Once listening, it pays every race that earned coins.
//
//   rewards->StartListening();                 // "GameEndedEvent" with 70 coins: deposit 70,
//   "race" rewards->OnEndSeason(RankingTier::Gold);   // deposit 300, "end_season_reward"

#include "app/di/Constructors.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "platform_if/rx/Disposable.h"
#include "progression/ranking/Core/Domain/RankingTier.h"

#include <cstdint>
#include <memory>
#include <tuple>

namespace Norvale::Features::Inventory::Core::Services {

class CoinsRewardsService {
  public:
    static constexpr std::int64_t CoinsPerCorrectQuestion = 10;

    using Constructors =
        std::tuple<Application::Ctor<Actions::DepositCoins, Application::ApplicationEventBus>>;
    CoinsRewardsService(std::shared_ptr<Actions::DepositCoins> depositCoins,
                        std::shared_ptr<Application::ApplicationEventBus> eventBus);
    ~CoinsRewardsService();
    CoinsRewardsService(const CoinsRewardsService&) = delete;
    CoinsRewardsService& operator=(const CoinsRewardsService&) = delete;

    // 10 coins per correct answer; a negative count pays nothing.
    static constexpr std::int64_t RewardForTotalCorrectQuestions(std::int32_t correctQuestions) {
        return correctQuestions > 0 ? CoinsPerCorrectQuestion * correctQuestions : 0;
    }

    // 300 for Gold, 150 for Silver, 50 for Bronze, 0 for any other tier.
    static std::int64_t CoinsForEndingSeason(Ranking::Core::Domain::RankingTier tier);

    // Deposits the tier's coins with source "end_season_reward", also when they are 0.
    void OnEndSeason(Ranking::Core::Domain::RankingTier tier);

    // Pays each "GameEndedEvent" whose TotalCoinsReward is above 0, with source "race". A second
    // call keeps the one subscription.
    void StartListening();

  private:
    std::shared_ptr<Actions::DepositCoins> depositCoins_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    Reactive::DisposablePtr listening_;
};

}  // namespace Norvale::Features::Inventory::Core::Services

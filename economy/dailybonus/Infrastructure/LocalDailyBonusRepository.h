#pragma once
// The daily bonus's progress in the preferences store, per user: the index under
// "DailybonusProgress" and the last claim's server time under "DailybonusLastClaimDate" (round-trip
// "O" text). A player who was part-way through a run before the claim date was kept per user
// reads the device-wide "DailybonusProgress" date until their next claim. A stored date that does
// not parse is logged and counts as no claim, which restarts the run.

#include "app/di/Constructors.h"
#include "app/shared/metrics/MetricsService.h"
#include "app/shared/storage/LocalStorage.h"
#include "app/shared/storage/UserLocalStorage.h"
#include "economy/customization/Core/Actions/UnlockCar.h"
#include "economy/dailybonus/Core/Repositories/DailyBonusRepository.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "game/boosters/Core/Actions/DepositBoosters.h"

#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Features::DailyBonus::Infrastructure {

class LocalDailyBonusRepository final : public Core::Repositories::DailyBonusRepository {
  public:
    static constexpr const char* ProgressKey = "DailybonusProgress";
    // The device-wide date of earlier versions.
    static constexpr const char* LastClaimKey = "DailybonusProgress";
    static constexpr const char* UserLastClaimKey = "DailybonusLastClaimDate";

    using Constructors = std::tuple<Application::Ctor<
        Application::UserLocalStorage, Application::LocalStorage,
        Inventory::Core::Actions::DepositCoins, Customization::Core::Actions::UnlockCar,
        Boosters::Core::Actions::DepositBoosters, Metrics::MetricsService>>;
    LocalDailyBonusRepository(
        std::shared_ptr<Application::UserLocalStorage> userStorage,
        std::shared_ptr<Application::LocalStorage> deviceStorage,
        std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins,
        std::shared_ptr<Customization::Core::Actions::UnlockCar> unlockCar,
        std::shared_ptr<Boosters::Core::Actions::DepositBoosters> depositBoosters,
        std::shared_ptr<Metrics::MetricsService> metricsService);

    std::vector<std::shared_ptr<Core::Domain::DayReward>> GetRewardsConfiguration() override;
    Functional::Maybe::Maybe<System::DateTime> LastClaimDate() override;
    void SetLastClaimDate(const System::DateTime& date) override;
    std::int32_t GetCurrentRewardIndex() override;
    void SetCurrentRewardIndex(std::int32_t index) override;

  private:
    std::shared_ptr<Application::UserLocalStorage> userStorage_;
    std::shared_ptr<Application::LocalStorage> deviceStorage_;
    std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins_;
    std::shared_ptr<Customization::Core::Actions::UnlockCar> unlockCar_;
    std::shared_ptr<Boosters::Core::Actions::DepositBoosters> depositBoosters_;
    std::shared_ptr<Metrics::MetricsService> metricsService_;
};

}  // namespace Norvale::Features::DailyBonus::Infrastructure

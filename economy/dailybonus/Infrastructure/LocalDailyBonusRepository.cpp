/*
 * Reads and writes one user's run in the preferences stores and builds the seven rewards that the
 * run pays out. The index and the claim date are separate entries that nothing here ties together,
 * so a caller recording a claim must write both. Reading the date also consults the index, to
 * decide whether the device-wide store is asked; writes go to the per-user store only.
 */
#include "economy/dailybonus/Infrastructure/LocalDailyBonusRepository.h"

#include "app/shared/clock/DateUtils.h"
#include "economy/dailybonus/Core/Services/DayRewardsProvider.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/Exceptions.h"
#include "toolkit/web/RequestLog.h"

#include <utility>

namespace Norvale::Features::DailyBonus::Infrastructure {

using Customization::Core::Domain::CarId;

LocalDailyBonusRepository::LocalDailyBonusRepository(
    std::shared_ptr<Application::UserLocalStorage> userStorage,
    std::shared_ptr<Application::LocalStorage> deviceStorage,
    std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins,
    std::shared_ptr<Customization::Core::Actions::UnlockCar> unlockCar,
    std::shared_ptr<Boosters::Core::Actions::DepositBoosters> depositBoosters,
    std::shared_ptr<Metrics::MetricsService> metricsService)
    : userStorage_(std::move(userStorage)),
      deviceStorage_(std::move(deviceStorage)),
      depositCoins_(std::move(depositCoins)),
      unlockCar_(std::move(unlockCar)),
      depositBoosters_(std::move(depositBoosters)),
      metricsService_(std::move(metricsService)) {}

std::vector<std::shared_ptr<Core::Domain::DayReward>>
LocalDailyBonusRepository::GetRewardsConfiguration() {
    const Boosters::Core::Services::DayRewardsProvider provider(depositCoins_, unlockCar_,
                                                                depositBoosters_, metricsService_);
    // The position in this list is the stored index: 0 pays 50 coins, 5 pays 500 and 6 gives the
    // car. Its length must stay in step with VantaGetDailyBonus::LastDayIndex, which is 6 for
    // these seven entries.
    return {provider.MakeCoinReward(50),           provider.MakeBoosterReward(1),
            provider.MakeCoinReward(150),          provider.MakeCoinReward(300),
            provider.MakeBoosterReward(1),         provider.MakeCoinReward(500),
            provider.MakeCarReward(CarId::Furious)};
}

Functional::Maybe::Maybe<System::DateTime> LocalDailyBonusRepository::LastClaimDate() {
    std::string text = userStorage_->GetString(UserLastClaimKey, "");
    // At index 0 the device-wide date is left unread, so a user with no progress does not inherit
    // a claim that someone else made on the same device.
    if (text.empty() && GetCurrentRewardIndex() > 0) {
        text = deviceStorage_->GetString(LastClaimKey, "");
    }
    if (text.empty()) return Functional::Maybe::Nothing;
    try {
        // Only a format error becomes Nothing; another exception passes through to the caller.
        return Functional::Maybe::ToMaybe(Application::DateUtils::DeserializeTime(text));
    } catch (const System::FormatException&) {
        Engine::ConsoleLog::Warning("Daily bonus: the stored claim date \"" +
                                    Web::Client::RequestLog::EscapeControls(text) +
                                    "\" is unreadable; the run starts again");
        return Functional::Maybe::Nothing;
    }
}

void LocalDailyBonusRepository::SetLastClaimDate(const System::DateTime& date) {
    // Once this is written the per-user text is found first, and the device-wide date is no longer
    // consulted.
    userStorage_->SetString(UserLastClaimKey, Application::DateUtils::SerializeTime(date));
}

std::int32_t LocalDailyBonusRepository::GetCurrentRewardIndex() {
    return userStorage_->GetInt(ProgressKey, 0);
}

void LocalDailyBonusRepository::SetCurrentRewardIndex(std::int32_t index) {
    userStorage_->SetInt(ProgressKey, index);
}

}  // namespace Norvale::Features::DailyBonus::Infrastructure

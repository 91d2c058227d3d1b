#pragma once
// The daily bonus's rules over the stored progress and the server clock.
//
// Summary: none once all seven rewards are claimed; a day without a claim (or no claim at all)
// restarts the run at the first reward; CurrentDay is today's reward, or once claimed the one
// claimed today; NextRewardDate is the device's now plus the time to the server's next midnight.
//
// Claim: pays the reward, and once it is paid stores the claim's server time, advances the index
// and publishes "DailyBonusCollectedEvent". A deposit that ends without paying records and
// publishes nothing. A claim when today is claimed already, or the bonus is over, pays nothing
// and is logged: a second tap during a slow deposit cannot pay twice.

#include "app/di/Constructors.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/clock/Clock.h"
#include "app/shared/clock/ServerClockService.h"
#include "economy/dailybonus/Core/Actions/DailyBonusActions.h"
#include "economy/dailybonus/Core/Repositories/DailyBonusRepository.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::DailyBonus::Infrastructure {

class VantaGetDailyBonus final : public Core::Actions::GetDailyBonus {
  public:
    static constexpr std::int32_t LastDayIndex = 6;

    using Constructors =
        std::tuple<Application::Ctor<Core::Repositories::DailyBonusRepository,
                                     Application::ServerClockService, Application::Clock>>;
    VantaGetDailyBonus(std::shared_ptr<Core::Repositories::DailyBonusRepository> repository,
                       std::shared_ptr<Application::ServerClockService> serverClock,
                       std::shared_ptr<Application::Clock> clock)
        : repository_(std::move(repository)),
          serverClock_(std::move(serverClock)),
          clock_(std::move(clock)) {}

    Functional::Maybe::Maybe<Core::Domain::DailyBonusSummary> Execute() override;

  private:
    std::shared_ptr<Core::Repositories::DailyBonusRepository> repository_;
    std::shared_ptr<Application::ServerClockService> serverClock_;
    std::shared_ptr<Application::Clock> clock_;
};

class VantaClaimDailyBonus final : public Core::Actions::ClaimDailyBonus {
  public:
    using Constructors = std::tuple<
        Application::Ctor<Core::Repositories::DailyBonusRepository, Application::ServerClockService,
                          Application::ApplicationEventBus>>;
    VantaClaimDailyBonus(std::shared_ptr<Core::Repositories::DailyBonusRepository> repository,
                         std::shared_ptr<Application::ServerClockService> serverClock,
                         std::shared_ptr<Application::ApplicationEventBus> eventBus)
        : repository_(std::move(repository)),
          serverClock_(std::move(serverClock)),
          eventBus_(std::move(eventBus)) {}

    Reactive::Observable<Reactive::Unit> Execute(
        std::shared_ptr<Core::Domain::DayReward> reward) override;

  private:
    std::shared_ptr<Core::Repositories::DailyBonusRepository> repository_;
    std::shared_ptr<Application::ServerClockService> serverClock_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
};

}  // namespace Norvale::Features::DailyBonus::Infrastructure

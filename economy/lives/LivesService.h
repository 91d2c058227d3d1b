#pragma once
// The rules of lives on the device's UTC clock. Lives come back one per recharge period counted
// from a stored start date, applied only when a summary is asked for; a start date is stored
// exactly while the player has fewer than the maximum.
//
//   auto summary = lives->GetLivesSummary();   // {7, now + 14m}
//   lives->ConsumeLife();                      // or NotEnoughLivesException at 0
//   lives->DepositLives(config.LivesPerVideo);
//
// Main thread only. Events go out after every write of the operation, so a subscriber may ask
// for a summary from inside the publication.

#include "app/di/Constructors.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/clock/Clock.h"
#include "economy/lives/LivesConfig.h"
#include "economy/lives/LivesRepository.h"
#include "economy/lives/LivesSummary.h"

#include <cstdint>
#include <memory>
#include <tuple>

namespace Norvale::Features::Lives {

class LivesService {
  public:
    using Constructors =
        std::tuple<Application::Ctor<LivesRepository, Configurations, Application::Clock,
                                     Application::ApplicationEventBus>>;
    LivesService(std::shared_ptr<LivesRepository> repository,
                 std::shared_ptr<Configurations> configurations,
                 std::shared_ptr<Application::Clock> clock,
                 std::shared_ptr<Application::ApplicationEventBus> bus);

    // Applies the recharge first.
    LivesSummary GetLivesSummary();
    // Takes one life, without applying the recharge; a running recharge keeps its start.
    void ConsumeLife();
    // Adds lives up to the maximum, keeping the running period.
    void DepositLives(std::int32_t livesToDeposit);

  private:
    std::int32_t CurrentLives();
    Functional::Maybe::Maybe<System::DateTime> NextLifeRechargeDate();
    void LivesRechargeByTime(const System::DateTime& now);
    void DepositLivesByRecharge(std::int32_t livesToRecharge);
    // Stores `final`, clears the start at the maximum and tells the bus.
    void StoreDeposit(std::int32_t initial, std::int32_t final);

    std::shared_ptr<LivesRepository> repository_;
    LivesConfig config_;
    std::shared_ptr<Application::Clock> clock_;
    std::shared_ptr<Application::ApplicationEventBus> bus_;
};

}  // namespace Norvale::Features::Lives

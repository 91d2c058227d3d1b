/*
 * Turns finished races and ended seasons into coin deposits. Races arrive through the event bus
 * once listening has started, while a season's end is a direct call; both go through the same
 * deposit action and differ in their source text.
 */
#include "economy/inventory/Core/Services/CoinsRewardsService.h"

#include "game/race/Core/Domain/Events/GameEndedEvent.h"
#include "platform_if/log/ConsoleLog.h"

#include <string>
#include <utility>

namespace Norvale::Features::Inventory::Core::Services {

CoinsRewardsService::CoinsRewardsService(std::shared_ptr<Actions::DepositCoins> depositCoins,
                                         std::shared_ptr<Application::ApplicationEventBus> eventBus)
    : depositCoins_(std::move(depositCoins)), eventBus_(std::move(eventBus)) {}

CoinsRewardsService::~CoinsRewardsService() {
    // The handler uses this object through a bare pointer, so the subscription must not outlive
    // it. It is null when listening never started.
    if (listening_) listening_->Dispose();
}

void CoinsRewardsService::OnEndSeason(std::int64_t seasonCoins) {
    depositCoins_->Execute(seasonCoins,
                           Functional::Maybe::ToMaybe(std::string("end_season_reward")));
}

void CoinsRewardsService::StartListening() {
    if (listening_) return;
    using Gameplay::Core::Domain::Events::GameEndedEvent;
    listening_ = eventBus_->Get<GameEndedEvent>().Subscribe(
        [this](const GameEndedEvent& ended) {
            // A deposit of 0 would still store, refresh and publish, so a race without coins stops
            // here.
            if (ended.TotalCoinsReward <= 0) return;
            depositCoins_->Execute(ended.TotalCoinsReward,
                                   Functional::Maybe::ToMaybe(std::string("race")));
        },
        [](std::exception_ptr error) { Engine::ConsoleLog::Exception(error); });
}

}  // namespace Norvale::Features::Inventory::Core::Services

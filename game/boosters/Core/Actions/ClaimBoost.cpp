/*
 * Wires the claim, the coin deposit and the event into one lazy stream: nothing runs until
 * somebody subscribes, and the effects sit in Do, which a failed claim skips.
 */
#include "game/boosters/Core/Actions/ClaimBoost.h"

#include "game/race/Core/Domain/Events/InternalEvents.h"

#include <string>
#include <utility>

namespace Norvale::Features::Boosters::Core::Actions {

ClaimBoost::ClaimBoost(std::shared_ptr<Services::BoosterGateway> gateway,
                       std::shared_ptr<Application::ApplicationEventBus> eventBus,
                       std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins)
    : gateway_(std::move(gateway)),
      eventBus_(std::move(eventBus)),
      depositCoins_(std::move(depositCoins)) {}

// Each subscription sends its own claim and deposits `extraCoins` again, so subscribe once per
// claim.
Reactive::Observable<Reactive::Unit> ClaimBoost::Execute(std::int64_t gameId,
                                                         std::int64_t extraCoins) {
    using Gameplay::Core::Domain::Events::UserDuplicatedScoreInternalEvent;
    // The lambda copies the shared pointers instead of capturing `this`, so an answer that arrives
    // after this action is destroyed still deposits and publishes.
    return gateway_->ClaimBooster(gameId).Do(
        [depositCoins = depositCoins_, eventBus = eventBus_, extraCoins](Reactive::Unit) {
            depositCoins->Execute(extraCoins, Functional::Maybe::ToMaybe(std::string("boost")));
            eventBus->Publish(UserDuplicatedScoreInternalEvent{});
        });
}

}  // namespace Norvale::Features::Boosters::Core::Actions

#pragma once
// Doubles a race's coin reward after a watched rewarded video: the claim goes to the back-end;
// once it is taken the extra coins are deposited ("boost"), "UserDuplicatedScoreInternalEvent"
// is published, and then the unit passes on. A failed claim is reported with the error popup,
// deposits nothing and ends without a value.
//
//   claimBoost->Execute(gameId, coinsReward).Subscribe([](Reactive::Unit) { ShowDoubled(); });

#include "app/di/Constructors.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "game/boosters/Core/Services/BoosterGateway.h"

#include <cstdint>
#include <memory>
#include <tuple>

namespace Norvale::Features::Boosters::Core::Actions {

class ClaimBoost {
  public:
    using Constructors =
        std::tuple<Application::Ctor<Services::BoosterGateway, Application::ApplicationEventBus,
                                     Inventory::Core::Actions::DepositCoins>>;
    ClaimBoost(std::shared_ptr<Services::BoosterGateway> gateway,
               std::shared_ptr<Application::ApplicationEventBus> eventBus,
               std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins);
    virtual ~ClaimBoost() = default;

    virtual Reactive::Observable<Reactive::Unit> Execute(std::int64_t gameId,
                                                         std::int64_t extraCoins);

  private:
    std::shared_ptr<Services::BoosterGateway> gateway_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins_;
};

}  // namespace Norvale::Features::Boosters::Core::Actions

#pragma once
// The garage's random draw: the player pays coins for a car (or, with "CarsParts" on, one part of
// a car) drawn by weight among the stored cars that are purchasable, still locked and allowed in
// the player's league. The price climbs a fixed table with every draw; one counter indexes both
// the cars table and the cheaper parts table. A car is unlocked when its last part arrives (at
// once without parts); a draw never equips it.
//
//   if (service->CanBuy()) { const Purchase won = service->PurchaseRandom(); ... }
//
// A stored car without a configuration is never drawn and is logged once.

#include "app/di/Constructors.h"
#include "app/features/FeatureInterfaces.h"
#include "economy/customization/Core/Actions/GetCarStates.h"
#include "economy/customization/Core/Actions/UnlockCar.h"
#include "economy/customization/Core/Domain/Purchase.h"
#include "economy/customization/Core/Services/CarConfigProvider.h"
#include "economy/customization/Core/Services/CarPurchaseParts.h"
#include "economy/inventory/Core/Actions/CoinActions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <tuple>

namespace Norvale::Features::Customization::Core::Services {

class PurchaseCarsService {
  public:
    // Uniform in [0, n).
    using NextRandom = std::function<std::int32_t(std::int32_t n)>;
    // Called once per draw for a fresh generator.
    using RandomFactory = std::function<NextRandom()>;

    using Constructors =
        std::tuple<Application::Ctor<Inventory::Core::Actions::ConsumeCoins,
                                     Inventory::Core::Actions::ConsultCoins, PurchasesTracker,
                                     Actions::GetCarStates, Actions::UnlockCar, LeaguesCarChecker,
                                     CarConfigProvider, FeatureChecker::Domain::FeatureCheck,
                                     CarPartsConfigurations, UserCarParts, CarWeightConfiguration>>;
    PurchaseCarsService(std::shared_ptr<Inventory::Core::Actions::ConsumeCoins> consumeCoins,
                        std::shared_ptr<Inventory::Core::Actions::ConsultCoins> consultCoins,
                        std::shared_ptr<PurchasesTracker> purchasesTracker,
                        std::shared_ptr<Actions::GetCarStates> getCarStates,
                        std::shared_ptr<Actions::UnlockCar> unlockCar,
                        std::shared_ptr<LeaguesCarChecker> leaguesCarChecker,
                        std::shared_ptr<CarConfigProvider> carConfigs,
                        std::shared_ptr<FeatureChecker::Domain::FeatureCheck> features,
                        std::shared_ptr<CarPartsConfigurations> carPartsConfigurations,
                        std::shared_ptr<UserCarParts> userCarParts,
                        std::shared_ptr<CarWeightConfiguration> carWeights,
                        RandomFactory randomFactory = ClockSeededRandom());

    // A generator seeded from the clock.
    static RandomFactory ClockSeededRandom();

    // Asked again on every use.
    bool IsCarsPartsEnabled() const;
    std::int32_t CarsPurchased();
    std::int64_t NextPurchaseValue();
    bool HasEnoughCoinsForNext();
    bool HasCarsLeftToBuy();
    // Enough coins, then cars left.
    bool CanBuy();
    // Inventory::Core::Domain::NotEnoughCoinsException, then Domain::NoMoreCarsToBuyException,
    // both before anything is paid.
    Domain::Purchase PurchaseRandom();

    Domain::CarId PickRandomCar();
    bool IsPurchasable(const Domain::PlayerCarState& car);
    std::int32_t CarWeight(Domain::CarId carId) const;

  private:
    bool IsCandidate(const Domain::PlayerCarState& car);

    std::shared_ptr<Inventory::Core::Actions::ConsumeCoins> consumeCoins_;
    std::shared_ptr<Inventory::Core::Actions::ConsultCoins> consultCoins_;
    std::shared_ptr<PurchasesTracker> purchasesTracker_;
    std::shared_ptr<Actions::GetCarStates> getCarStates_;
    std::shared_ptr<Actions::UnlockCar> unlockCar_;
    std::shared_ptr<LeaguesCarChecker> leaguesCarChecker_;
    std::shared_ptr<CarConfigProvider> carConfigs_;
    std::shared_ptr<FeatureChecker::Domain::FeatureCheck> features_;
    std::shared_ptr<CarPartsConfigurations> carPartsConfigurations_;
    std::shared_ptr<UserCarParts> userCarParts_;
    std::shared_ptr<CarWeightConfiguration> carWeights_;
    RandomFactory randomFactory_;
    std::set<Domain::CarId> loggedUnconfigured_;
};

}  // namespace Norvale::Features::Customization::Core::Services

/*
 * Keeps the purchase and part counts in local storage and answers, for the car draw, how many
 * parts a car needs, how much it weighs and whether the player's league allows it. The counts are
 * read from storage on each call rather than held in memory. The two tables depend on nothing but
 * the car's id, and the league check asks the feature switch, the car's configuration and the
 * league service, in that order.
 */
#include "economy/customization/Infrastructure/LocalCarPurchaseParts.h"

#include "app/features/Feature.h"

namespace Norvale::Features::Customization::Infrastructure {

using Core::Domain::CarId;

std::int32_t LocalPurchaseTracker::GetTotalPurchases() {
    return storage_->GetInt(PurchasesAmountKey, 0);
}

void LocalPurchaseTracker::IncreasePurchasesCounter() {
    // A read followed by a write: the first purchase finds 0 and stores 1.
    storage_->SetInt(PurchasesAmountKey, GetTotalPurchases() + 1);
}

std::int32_t LocalUserCarParts::GetPartsFor(CarId carId) {
    return storage_->GetInt(KeyFor(carId), 0);
}

void LocalUserCarParts::SetPartsFor(CarId carId, std::int32_t parts) {
    // Replaces the stored count rather than adding to it, so a caller that grants parts has to
    // read the old count first.
    storage_->SetInt(KeyFor(carId), parts);
}

std::int32_t FixedCarPartsConfigurations::GetTotalPartFor(CarId carId) const {
    switch (carId) {
        case CarId::Classic:
            return 1;
        case CarId::Glamorous:
            return 2;
        case CarId::Carrot:
            return 2;
        case CarId::Duck:
            return 5;
        case CarId::Burger:
            return 5;
        case CarId::Pirate:
            return 10;
        case CarId::Banana:
            return 10;
        case CarId::Coral:
            return 25;
        case CarId::Unicorn:
            return 25;
        case CarId::Rocket:
            return 50;
        case CarId::Candy:
            return 50;
        case CarId::Tank:
            return 75;
        case CarId::EvilDuck:
            return 100;
        // Covers cars without a case, such as F1; a newly added car needs one part until it gets
        // its own line.
        default:
            return 1;
    }
}

std::int32_t FixedCarWeightConfigurations::CarWeight(CarId carId) const {
    switch (carId) {
        case CarId::Glamorous:
            return 1000;
        case CarId::Rocket:
            return 30;
        case CarId::Duck:
            return 350;
        case CarId::Pirate:
            return 200;
        case CarId::Coral:
            return 100;
        case CarId::Unicorn:
            return 150;
        case CarId::EvilDuck:
            return 10;
        case CarId::Candy:
            return 50;
        case CarId::Tank:
            return 10;
        case CarId::Banana:
            return 250;
        case CarId::Carrot:
            return 1200;
        case CarId::Burger:
            return 300;
        // Classic and F1 end up here, with weight 1 against Carrot's 1200.
        default:
            return 1;
    }
}

bool LeaguesCarCheckerService::IsAvailableForPlayerLeague(const Core::Domain::PlayerCarState& car) {
    // Asked before the lookup, so with leagues off even a car without a configuration passes.
    if (!features_->IsFeatureEnabled(FeatureChecker::Domain::Feature::Leagues)) return true;
    const auto config = carConfigs_->GetCarConfig(car.CarId());
    if (config.IsNothing()) return false;
    return leagues_->UserHasEqualOrBetterLeagueThan(config.Value()->MinimumLeagueRequired());
}

}  // namespace Norvale::Features::Customization::Infrastructure

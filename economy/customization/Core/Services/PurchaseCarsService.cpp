/*
 * Runs one paid draw from the checks through to the purchase counter. PurchaseRandom compares the
 * coin balance with a table price, makes sure a drawable car exists, picks one by weight, charges,
 * stores a part or unlocks the car, and then raises the counter. NextPurchaseValue reads that
 * counter afresh, so the charge has to come before the increment. HasCarsLeftToBuy and
 * PickRandomCar filter through the same IsCandidate, which keeps the check and the draw in
 * agreement.
 */
#include "economy/customization/Core/Services/PurchaseCarsService.h"

#include "app/features/Feature.h"
#include "app/shared/utils/CollectionsExtensions.h"
#include "economy/customization/Core/Domain/NoMoreCarsToBuyException.h"
#include "economy/inventory/Core/Domain/InventoryExceptions.h"
#include "platform_if/log/ConsoleLog.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <utility>
#include <vector>

namespace Norvale::Features::Customization::Core::Services {

using Domain::CarId;
using Domain::CarPurchaseState;
using Domain::PlayerCarState;

namespace {

constexpr std::array<std::int64_t, 25> CarsPrices{
    200,   300,   500,   800,   1300,  1800,  2500,  3500,  4900,  6850,  7500,  8300, 9100,
    10000, 11000, 12100, 13300, 14600, 16100, 17700, 19000, 20000, 21000, 22000, 23000};
// The two tables differ in length, so their prices level off at different counts: parts stay at
// 1000 from 20 earlier purchases on, whole cars at 23000 from 24 on.
constexpr std::array<std::int64_t, 21> CarsPiecesPrices{100, 110, 120, 130, 140, 150, 200,
                                                        250, 300, 350, 400, 450, 500, 550,
                                                        600, 650, 700, 750, 850, 950, 1000};

// Clamps the count into the table instead of failing. With CarsPrices, 2 purchases give 500, 40
// give the last price of 23000, and a negative count gives the first, 200.
template <std::size_t N>
std::int64_t PriceAt(const std::array<std::int64_t, N>& table, std::int32_t purchases) {
    return table[static_cast<std::size_t>(
        std::clamp<std::int64_t>(purchases, 0, static_cast<std::int64_t>(N) - 1))];
}

}  // namespace

PurchaseCarsService::PurchaseCarsService(
    std::shared_ptr<Inventory::Core::Actions::ConsumeCoins> consumeCoins,
    std::shared_ptr<Inventory::Core::Actions::ConsultCoins> consultCoins,
    std::shared_ptr<PurchasesTracker> purchasesTracker,
    std::shared_ptr<Actions::GetCarStates> getCarStates,
    std::shared_ptr<Actions::UnlockCar> unlockCar,
    std::shared_ptr<LeaguesCarChecker> leaguesCarChecker,
    std::shared_ptr<CarConfigProvider> carConfigs,
    std::shared_ptr<FeatureChecker::Domain::FeatureCheck> features,
    std::shared_ptr<CarPartsConfigurations> carPartsConfigurations,
    std::shared_ptr<UserCarParts> userCarParts, std::shared_ptr<CarWeightConfiguration> carWeights,
    RandomFactory randomFactory)
    : consumeCoins_(std::move(consumeCoins)),
      consultCoins_(std::move(consultCoins)),
      purchasesTracker_(std::move(purchasesTracker)),
      getCarStates_(std::move(getCarStates)),
      unlockCar_(std::move(unlockCar)),
      leaguesCarChecker_(std::move(leaguesCarChecker)),
      carConfigs_(std::move(carConfigs)),
      features_(std::move(features)),
      carPartsConfigurations_(std::move(carPartsConfigurations)),
      userCarParts_(std::move(userCarParts)),
      carWeights_(std::move(carWeights)),
      randomFactory_(std::move(randomFactory)) {}

PurchaseCarsService::RandomFactory PurchaseCarsService::ClockSeededRandom() {
    return [] {
        // The generator sits behind a shared_ptr because std::function copies its target: copies
        // of one NextRandom advance a single sequence instead of each replaying it from the start.
        auto generator = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(
            std::chrono::steady_clock::now().time_since_epoch().count()));
        return [generator](std::int32_t n) {
            // uniform_int_distribution needs its lower bound to be no greater than its upper one,
            // and n = 0 would ask for 0 to -1. Its upper bound is inclusive, hence n - 1 below.
            if (n <= 0) return std::int32_t{0};
            return std::uniform_int_distribution<std::int32_t>(0, n - 1)(*generator);
        };
    };
}

bool PurchaseCarsService::IsCarsPartsEnabled() const {
    return features_->IsFeatureEnabled(FeatureChecker::Domain::Feature::CarsParts);
}

std::int32_t PurchaseCarsService::CarsPurchased() {
    return purchasesTracker_->GetTotalPurchases();
}

// The switch changes the table but not the index: after 3 purchases the next draw costs 800 for a
// car or 130 for a part.
std::int64_t PurchaseCarsService::NextPurchaseValue() {
    const std::int32_t purchases = CarsPurchased();
    return IsCarsPartsEnabled() ? PriceAt(CarsPiecesPrices, purchases)
                                : PriceAt(CarsPrices, purchases);
}

bool PurchaseCarsService::HasEnoughCoinsForNext() {
    return consultCoins_->Execute() >= NextPurchaseValue();
}

bool PurchaseCarsService::HasCarsLeftToBuy() {
    const auto cars = getCarStates_->Execute();
    return std::any_of(cars.begin(), cars.end(),
                       [this](const PlayerCarState& car) { return IsCandidate(car); });
}

bool PurchaseCarsService::CanBuy() {
    return HasEnoughCoinsForNext() && HasCarsLeftToBuy();
}

bool PurchaseCarsService::IsPurchasable(const PlayerCarState& car) {
    const auto config = carConfigs_->GetCarConfig(car.CarId());
    if (config.IsNothing()) {
        // insert reports true just the first time an id is added, so this service instance warns
        // once per car however often the list is filtered. This set is why the filtering methods
        // are not const.
        if (loggedUnconfigured_.insert(car.CarId()).second) {
            Engine::ConsoleLog::Warning("Garage: the stored car " + Domain::ToString(car.CarId()) +
                                        " has no configuration and is left out");
        }
        return false;
    }
    return config.Value()->Purchasable();
}

bool PurchaseCarsService::IsCandidate(const PlayerCarState& car) {
    // The order matters: the state test runs first, so a car that is already owned is never looked
    // up in the configurations and cannot cause the warning.
    return car.CarPurchaseState() == CarPurchaseState::LockedPurchasable && IsPurchasable(car) &&
           leaguesCarChecker_->IsAvailableForPlayerLeague(car);
}

std::int32_t PurchaseCarsService::CarWeight(CarId carId) const {
    return carWeights_->CarWeight(carId);
}

// Builds the candidate list again from the stored states. PurchaseRandom calls this after
// HasCarsLeftToBuy has found a candidate; a direct caller has to make that check itself.
CarId PurchaseCarsService::PickRandomCar() {
    std::vector<CarId> candidates;
    for (const PlayerCarState& car : getCarStates_->Execute()) {
        if (IsCandidate(car)) candidates.push_back(car.CarId());
    }
    const NextRandom next = randomFactory_();
    return CollectionsExtensions::Random(
        candidates, [this](CarId carId) { return CarWeight(carId); }, next);
}

Domain::Purchase PurchaseCarsService::PurchaseRandom() {
    if (!HasEnoughCoinsForNext()) throw Inventory::Core::Domain::NotEnoughCoinsException();
    if (!HasCarsLeftToBuy()) throw Domain::NoMoreCarsToBuyException();
    const CarId carId = PickRandomCar();
    // The price is worked out again here, and the counter has not moved since the balance check,
    // so an unchanged parts switch gives the same amount.
    consumeCoins_->Execute(NextPurchaseValue(), "car_claim");
    // This total is also the upper bound of the clamp below, and std::clamp needs it to be no less
    // than the lower bound, 0.
    const std::int32_t needed = carPartsConfigurations_->GetTotalPartFor(carId);
    // A stored count is outside input: never below nothing, never past complete.
    const std::int32_t owned = std::clamp(userCarParts_->GetPartsFor(carId), 0, needed);
    if (IsCarsPartsEnabled()) {
        // Writes an absolute count based on the clamped value, so a stored -5 becomes 0 plus the
        // parts of this purchase.
        userCarParts_->SetPartsFor(carId, owned + Domain::Purchase::PartsPerPurchase);
        // At or past the total: parts left from an earlier reset still complete the car.
        if (owned + Domain::Purchase::PartsPerPurchase >= needed) unlockCar_->Execute(carId);
    } else {
        unlockCar_->Execute(carId);
    }
    purchasesTracker_->IncreasePurchasesCounter();
    // The result carries the count from before this draw; the part just won is not included in
    // owned.
    return Domain::Purchase(carId, needed, owned);
}

}  // namespace Norvale::Features::Customization::Core::Services

// The garage draw over the real stored garage, counters and parts: prices at both ends of both
// tables, the order of the checks, parts and unlocking, the weighting with a scripted generator,
// the league gate and what is per user and what per device.

#include "app/features/Feature.h"
#include "economy/customization/Core/Actions/GetCarStates.h"
#include "economy/customization/Core/Domain/NoMoreCarsToBuyException.h"
#include "economy/customization/Core/Services/PurchaseCarsService.h"
#include "economy/customization/CustomizationModule.h"
#include "economy/customization/Infrastructure/LocalCarPurchaseParts.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "economy/inventory/Core/Domain/InventoryExceptions.h"
#include "testing/GarageTestSupport.h"
#include "testing/LoggedErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Features::Customization {
namespace {

using Application::DependencyManager;
using Core::Domain::PlayerCarState;
using Core::Services::PurchaseCarsService;
using ::testing::ElementsAre;

// Builds services over the fixture's registry, wallet and toggles. Tests that don't care about the
// draw use Service(); those that need a certain winner use Scripted().
class PurchaseCarsServiceTest : public Testing::GarageFixture {
  protected:
    // The registered service with the draw `draws` answers, one value per call, in order; the
    // bounds asked for are kept.
    std::shared_ptr<PurchaseCarsService> Scripted(std::vector<std::int32_t> draws) {
        // The queue is shared, so the generators made for successive draws, and copies of them, go
        // on consuming one script instead of each restarting it.
        auto script = std::make_shared<std::vector<std::int32_t>>(std::move(draws));
        return std::make_shared<PurchaseCarsService>(
            R<Inventory::Core::Actions::ConsumeCoins>(),
            R<Inventory::Core::Actions::ConsultCoins>(), R<Core::Services::PurchasesTracker>(),
            R<Core::Actions::GetCarStates>(), R<Core::Actions::UnlockCar>(),
            R<Core::Services::LeaguesCarChecker>(), R<Core::Services::CarConfigProvider>(),
            R<FeatureChecker::Domain::FeatureCheck>(), R<Core::Services::CarPartsConfigurations>(),
            R<Core::Services::UserCarParts>(), R<Core::Services::CarWeightConfiguration>(),
            [this, script] {
                ++generators;
                return [this, script](std::int32_t n) {
                    bounds.push_back(n);
                    // A spent script answers 0. The first candidate takes the lead on 0 and no
                    // later one overtakes it with 0, so an empty script picks the first candidate.
                    if (script->empty()) return std::int32_t{0};
                    const std::int32_t next = script->front();
                    script->erase(script->begin());
                    return next;
                };
            });
    }
    std::shared_ptr<PurchaseCarsService> Service() { return R<PurchaseCarsService>(); }
    // Writes the stored counter directly, so a price far along the table can be tested without
    // making the purchases.
    void SetPurchases(std::int32_t count) {
        R<Application::UserLocalStorage>()->SetInt("PurchasesAmountKey", count);
    }

    // Both records run on for the whole test and are not reset by another Scripted() call, so
    // expected values are totals since the test began.
    int generators = 0;
    std::vector<std::int32_t> bounds;
};

TEST_F(PurchaseCarsServiceTest, ThePriceFollowsTheCounterClampedToEachTable) {
    Garage({{CarId::Duck}});
    struct Case {
        bool parts;
        std::int32_t purchases;
        std::int64_t price;
    };
    // Counts past the end keep the last price (24, 25 and 1000 purchases all give 23000) and
    // negative counts give the first one (-5 gives 200). Only the price lookup is clamped:
    // CarsPurchased still returns the stored number, -5 included.
    for (const Case& c :
         {Case{false, 0, 200}, Case{false, 1, 300}, Case{false, 24, 23000}, Case{false, 25, 23000},
          Case{false, 1000, 23000}, Case{false, -5, 200}, Case{true, 0, 100}, Case{true, 20, 1000},
          Case{true, 21, 1000}, Case{true, 24, 1000}, Case{true, -1, 100}}) {
        SCOPED_TRACE(std::to_string(c.purchases) + (c.parts ? " parts" : " cars"));
        // The toggles outlive a loop pass, so each case sets its own mode and the list can be
        // reordered.
        toggles->on.clear();
        if (c.parts) toggles->on.insert(FeatureChecker::Domain::Feature::CarsParts);
        SetPurchases(c.purchases);
        EXPECT_EQ(Service()->NextPurchaseValue(), c.price);
        EXPECT_EQ(Service()->CarsPurchased(), c.purchases);
    }
}

TEST_F(PurchaseCarsServiceTest, CoinsAreCheckedBeforeCarsAndAFailedCheckPaysNothing) {
    Garage({{CarId::Duck}});
    // One coin short of the first car price, 200.
    wallet->balance = 199;
    EXPECT_FALSE(Service()->CanBuy());
    EXPECT_THROW(Service()->PurchaseRandom(), Inventory::Core::Domain::NotEnoughCoinsException);

    wallet->balance = 200;  // exactly the price
    EXPECT_TRUE(Service()->CanBuy());
    const auto won = Service()->PurchaseRandom();
    EXPECT_EQ(won.CarId(), CarId::Duck);
    EXPECT_EQ(StateOf(CarId::Duck), CarPurchaseState::PurchasedNotEquipped);
    EXPECT_THAT(wallet->payments, ElementsAre("200 car_claim"));
    EXPECT_EQ(Service()->CarsPurchased(), 1);

    // Nothing left: too few coins still fails on the coins first.
    wallet->balance = 0;
    EXPECT_THROW(Service()->PurchaseRandom(), Inventory::Core::Domain::NotEnoughCoinsException);
    // After one purchase the price is 300, so 1000 coins pass the coin check and the missing car
    // is what fails.
    wallet->balance = 1000;
    EXPECT_FALSE(Service()->HasCarsLeftToBuy());
    EXPECT_THROW(Service()->PurchaseRandom(), Core::Domain::NoMoreCarsToBuyException);
    // The list still holds one payment and the counter stays at 1: the failed attempts neither
    // charged nor counted.
    EXPECT_THAT(wallet->payments, ElementsAre("200 car_claim"));
    EXPECT_EQ(Service()->CarsPurchased(), 1);
}

TEST_F(PurchaseCarsServiceTest, PartsAccumulateUntilTheCarIsCompleteAndNeverEquipIt) {
    toggles->on.insert(FeatureChecker::Domain::Feature::CarsParts);
    Garage({{CarId::Glamorous}});
    wallet->balance = 1000;
    const auto first = Service()->PurchaseRandom();
    // Glamorous takes 2 parts and none were owned before, so this draw makes 1 of 2 and the car
    // stays locked.
    EXPECT_EQ(first, Core::Domain::Purchase(CarId::Glamorous, 2, 0));
    EXPECT_FALSE(first.PartsCompleted());
    EXPECT_EQ(StateOf(CarId::Glamorous), CarPurchaseState::LockedPurchasable);
    EXPECT_EQ(Storage()->GetInt("UserCarParts_Glamorous", -1), 1);

    const auto second = Service()->PurchaseRandom();
    EXPECT_EQ(second.PartsPreviouslyOwned(), 1);
    EXPECT_EQ(second.TotalPartsOwned(), 2);
    EXPECT_TRUE(second.PartsCompleted());
    EXPECT_EQ(StateOf(CarId::Glamorous), CarPurchaseState::PurchasedNotEquipped);
    // Completing a car unlocks it but leaves the equipped one in place.
    EXPECT_EQ(StateOf(CarId::Classic), CarPurchaseState::InUse);
    // The price moves from 100 to 110 although the first draw gave only a part: the counter counts
    // draws, not unlocked cars.
    EXPECT_THAT(wallet->payments, ElementsAre("100 car_claim", "110 car_claim"));
    EXPECT_EQ(Service()->CarsPurchased(), 2);
}

TEST_F(PurchaseCarsServiceTest, ALockedCarWhosePartsAlreadyReachTheTotalIsUnlockedByItsNextDraw) {
    toggles->on.insert(FeatureChecker::Domain::Feature::CarsParts);
    Garage({{CarId::Glamorous}});
    // As a reset of the locks leaves it: every part owned, the car locked again.
    Storage()->SetInt("UserCarParts_Glamorous", 2);
    wallet->balance = 1000;
    const auto won = Service()->PurchaseRandom();
    // The draw adds a third part to a car that needs 2. Completion therefore means reaching the
    // total or passing it; a test for exactly 2 would leave this car locked for good.
    EXPECT_EQ(won.TotalPartsOwned(), 3);
    EXPECT_EQ(StateOf(CarId::Glamorous), CarPurchaseState::PurchasedNotEquipped);
    EXPECT_FALSE(Service()->HasCarsLeftToBuy());
}

TEST_F(PurchaseCarsServiceTest, AOnePartCarIsUnlockedByItsFirstDrawInBothModes) {
    for (const bool parts : {false, true}) {
        SCOPED_TRACE(parts);
        // Each pass gets its own registry, so services built for one mode are not carried into the
        // other. Storage and the bus have to be registered again before the garage is set up.
        Application::ScopedDependencyRegistry registry;
        Testing::RegisterAccountStorageAndBus(account_);
        // Clears what the first pass stored, so that Dino starts locked and without parts in the
        // second.
        Storage()->DeleteAll();
        toggles->on.clear();
        if (parts) toggles->on.insert(FeatureChecker::Domain::Feature::CarsParts);
        Garage({{CarId::Dino}});
        wallet->balance = 1000;
        const auto won = Service()->PurchaseRandom();
        EXPECT_EQ(won, Core::Domain::Purchase(CarId::Dino, 1, 0));
        EXPECT_TRUE(won.PartsCompleted());
        EXPECT_EQ(StateOf(CarId::Dino), CarPurchaseState::PurchasedNotEquipped);
    }
}

// A candidate takes the lead when its draw is at least the total of the weights before it, and the
// last leader wins. Glamorous, for instance, ends with 1000/1350 x 1350/2550 = 1000/2550, its
// share of the whole weight.
TEST_F(PurchaseCarsServiceTest, EachCandidateWinsByItsWeightInStoredOrderWithAFreshGenerator) {
    Garage({{CarId::Glamorous}, {CarId::Rocket, false}, {CarId::Duck}, {CarId::Carrot}});
    // Glamorous 1000, Duck 350, Carrot 1200: the running totals bound each draw.
    EXPECT_EQ(Scripted({0, 999, 1349})->PickRandomCar(), CarId::Glamorous);
    EXPECT_THAT(bounds, ElementsAre(1000, 1350, 2550));
    // 1000 is the lowest draw with which Duck takes the lead; the 0 that follows leaves it there.
    EXPECT_EQ(Scripted({0, 1000, 0})->PickRandomCar(), CarId::Duck);
    EXPECT_EQ(Scripted({0, 0, 1350})->PickRandomCar(), CarId::Carrot);
    EXPECT_EQ(generators, 3);

    // The first purchase uses three values and Duck wins. Duck is then owned, so the second draws
    // only for Glamorous and Carrot with the last two values. The two prices, 200 and 300, fit in
    // the 1000 coins.
    const auto service = Scripted({0, 1000, 0, 0, 0});
    wallet->balance = 1000;
    EXPECT_EQ(service->PurchaseRandom().CarId(), CarId::Duck);
    EXPECT_EQ(service->PurchaseRandom().CarId(), CarId::Glamorous);
    EXPECT_EQ(generators, 5);
    // The car not for sale is never a candidate, whatever its state.
    EXPECT_EQ(StateOf(CarId::Rocket), CarPurchaseState::LockedPurchasable);
}

TEST_F(PurchaseCarsServiceTest, WithLeaguesOnACarAboveThePlayersLeagueIsNeverDrawn) {
    Garage({{CarId::Duck, true, LeagueId::Silver}, {CarId::Tank, true, LeagueId::Gold}});
    wallet->balance = 100000;
    EXPECT_TRUE(Service()->HasCarsLeftToBuy()) << "leagues off: every league allowed";

    toggles->on.insert(FeatureChecker::Domain::Feature::Leagues);
    EXPECT_FALSE(Service()->HasCarsLeftToBuy());
    EXPECT_THROW(Service()->PurchaseRandom(), Core::Domain::NoMoreCarsToBuyException);

    // One promotion is enough for Duck's Silver but not for Tank's Gold.
    R<Leagues::Core::Services::LeaguesService>()->PromotePlayer();
    const auto service = Scripted({});
    EXPECT_EQ(service->PurchaseRandom().CarId(), CarId::Duck);
    // The single bound is Duck's own weight: a car above the league is left out of the totals, not
    // merely passed over after winning.
    EXPECT_THAT(bounds, ElementsAre(350));
}

TEST_F(PurchaseCarsServiceTest, TheCounterIsPerUserWhileCarsAndPartsArePerDevice) {
    toggles->on.insert(FeatureChecker::Domain::Feature::CarsParts);
    Garage({{CarId::Duck}});
    wallet->balance = 1000;
    Service()->PurchaseRandom();
    EXPECT_EQ(Service()->NextPurchaseValue(), 110);

    // Another user on the same device: the counter starts at 0 and the price returns to 100, while
    // the part drawn by the first user is still there.
    account_->id = 7;
    EXPECT_EQ(Service()->CarsPurchased(), 0);
    EXPECT_EQ(Service()->NextPurchaseValue(), 100);
    EXPECT_EQ(R<Core::Services::UserCarParts>()->GetPartsFor(CarId::Duck), 1);
}

TEST_F(PurchaseCarsServiceTest, AStoredCarWithoutAConfigurationIsSkippedAndLoggedOnce) {
    Garage({{CarId::Duck}, {CarId::Tank}});
    // The configuration of a later version no longer has the tank.
    DependencyManager::RegisterInstance<Core::Services::CarConfigProvider>(
        Testing::CarConfigsOf({{CarId::Classic}, {CarId::Duck}}));
    Norvale::Testing::LoggedLines lines;
    const auto service = Scripted({});
    EXPECT_TRUE(service->HasCarsLeftToBuy());
    wallet->balance = 1000;
    EXPECT_EQ(service->PurchaseRandom().CarId(), CarId::Duck);
    // Tank is still stored, but without a configuration it doesn't count as a car left to buy.
    EXPECT_FALSE(service->HasCarsLeftToBuy());
    const auto logged = lines.Lines();
    // The same service has been asked three times by now, and the line may appear only once over
    // all of them.
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& line) {
                                return line.find("stored car Tank has no configuration") !=
                                       std::string::npos;
                            }),
              1);
}

}  // namespace
}  // namespace Norvale::Features::Customization

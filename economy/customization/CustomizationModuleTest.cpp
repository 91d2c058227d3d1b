/*
 * Checks garage start-up and the race counter through the registry, storage and bus that the
 * fixture supplies. The first two tests run the whole module and resolve its services; the last
 * builds a counter by hand and changes the stored total between races. A race is simulated by
 * publishing the game-ended topic, which makes the counter raise a stored total for the current
 * user and a separate count kept in the object.
 */
#include "app/di/ContractAssertionException.h"
#include "economy/customization/Core/Actions/EquipCar.h"
#include "economy/customization/Core/Actions/GetCarStates.h"
#include "economy/customization/Core/Actions/GetUserCar.h"
#include "economy/customization/Core/Actions/UnlockCar.h"
#include "economy/customization/Core/Services/MatchesCounterService.h"
#include "economy/customization/CustomizationModule.h"
#include "testing/FeatureStorageFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace Norvale::Features::Customization {
namespace {

using Application::DependencyManager;
using Core::Domain::CarId;
using Core::Domain::CarPurchaseState;
using Core::Domain::PlayerCarState;
using Core::Services::MatchesCounterService;

// Configures three cars whose views have no body colours. The default should be one of these
// three, as it is the car a fresh store puts in use.
std::shared_ptr<Infrastructure::VantaCarConfigs> Cars(CarId defaultCar) {
    std::vector<std::shared_ptr<const Infrastructure::CarConfigAsset>> cars;
    for (const CarId id : {CarId::Classic, CarId::Duck, CarId::Rocket}) {
        cars.push_back(std::make_shared<const Infrastructure::CarConfigAsset>(
            id, Core::Domain::CarViewTemplate{"Cars/" + Core::Domain::ToString(id), {}}));
    }
    return std::make_shared<Infrastructure::VantaCarConfigs>(defaultCar, std::move(cars));
}

class CustomizationModuleTest : public Testing::FeatureStorageFixture {
  protected:
    // Publishes without a payload, since counting depends on the event alone.
    void EndRace() { Bus()->Publish(MatchesCounterService::GameEndedTopic, nullptr); }
};

TEST_F(CustomizationModuleTest, AFreshInstallationGetsTheConfiguredCarsWithTheDefaultInUse) {
    CustomizationModule(Cars(CarId::Duck)).Initialize();
    EXPECT_THAT(
        DependencyManager::Resolve<Core::Actions::GetCarStates>()->Execute(),
        ::testing::ElementsAre(PlayerCarState(CarId::Classic, CarPurchaseState::LockedPurchasable),
                               PlayerCarState(CarId::Duck, CarPurchaseState::InUse),
                               PlayerCarState(CarId::Rocket, CarPurchaseState::LockedPurchasable)));
    EXPECT_EQ(DependencyManager::Resolve<Core::Actions::GetUserCar>()->Execute(), CarId::Duck);
    EXPECT_NE(DependencyManager::Resolve<Core::Actions::EquipCar>(), nullptr);
    EXPECT_NE(DependencyManager::Resolve<Core::Actions::UnlockCar>(), nullptr);
    // The registrations of the first Initialize are still in this test's registry, so the repeat
    // has to throw.
    EXPECT_THROW(CustomizationModule(Cars(CarId::Duck)).Initialize(),
                 Application::ContractAssertionException)
        << "a second start-up in the same registry registers twice";
}

TEST_F(CustomizationModuleTest, FinishedRacesCountPerUserAndPerRun) {
    CustomizationModule(Cars(CarId::Classic)).Initialize();
    const auto counter = DependencyManager::Resolve<MatchesCounterService>();
    EXPECT_EQ(counter->GetPlayedMatchesCount(), 0);
    for (int race = 0; race < 3; ++race) EndRace();
    // A payload makes no difference: this event takes the count from 3 to 4 just like the empty
    // ones.
    Bus()->Publish(MatchesCounterService::GameEndedTopic, std::string("{\"gameResult\":1}"));
    EXPECT_EQ(counter->GetPlayedMatchesCount(), 4);
    EXPECT_EQ(counter->GetPlayedMatchesCountForSession(), 4);
    // The fallback of -1 tells a missing key from a stored 0, and the key shows that the total
    // belongs to user 42.
    EXPECT_EQ(Storage()->GetInt("user42/TotalMatchesPlayed", -1), 4);

    // A restart keeps the total and counts the run afresh.
    MatchesCounterService restarted(Bus(),
                                    DependencyManager::Resolve<Application::UserLocalStorage>());
    EXPECT_EQ(restarted.GetPlayedMatchesCount(), 4);
    EXPECT_EQ(restarted.matchesCountInSession, 0);

    // The forced value goes to storage, and the second counter reads 2 without being told, so the
    // total is not cached in either object.
    counter->ForceCounter(2);
    EXPECT_EQ(restarted.GetPlayedMatchesCount(), 2);
    // The user is looked up on each read: with id 7 the same counter finds no total and starts
    // from 0.
    account_->id = 7;
    EXPECT_EQ(counter->GetPlayedMatchesCount(), 0);
    EndRace();
    EXPECT_EQ(counter->GetPlayedMatchesCount(), 1);
    // The run count ignores both the user change and ForceCounter: 4 races before them and 1 after
    // make 5.
    EXPECT_EQ(counter->matchesCountInSession, 5);
}

TEST_F(CustomizationModuleTest, StoredTotalsOfAnyKindCountOnWithoutWrapping) {
    MatchesCounterService counter(Bus(),
                                  DependencyManager::Resolve<Application::UserLocalStorage>());
    counter.Start();
    // The second Start is deliberate. If it subscribed again, the two races below would count as
    // 4.
    counter.Start();
    // Plants a text where a number belongs. The next race must store 1, not 13.
    Storage()->SetString("user42/TotalMatchesPlayed", "12");
    EndRace();
    EXPECT_EQ(counter.GetPlayedMatchesCount(), 1) << "a text reads as no total";
    // At the 32-bit maximum one more race must leave the total where it is rather than wrap to a
    // negative number, while the run count still goes up.
    counter.ForceCounter(std::numeric_limits<std::int32_t>::max());
    EndRace();
    EXPECT_EQ(counter.GetPlayedMatchesCount(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(counter.matchesCountInSession, 2) << "one subscription however often it starts";
}

}  // namespace
}  // namespace Norvale::Features::Customization

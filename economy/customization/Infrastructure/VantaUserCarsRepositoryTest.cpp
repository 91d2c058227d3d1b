/*
 * Tests the garage from the stored text up to the actions that read, equip and unlock cars. Most
 * cases share GarageTest, which runs the real module registrations over test storage, empties the
 * car list and records equip events. A case then stores raw text or typed cars, runs an action and
 * compares the list or the exact text left in storage. The remaining cases need no storage and
 * check value types, name parsing and the choice of the current car.
 */
#include "economy/customization/Core/Actions/EquipUserCar.h"
#include "economy/customization/Core/Actions/GetCarStates.h"
#include "economy/customization/Core/Actions/GetUserCar.h"
#include "economy/customization/Core/Actions/UnlockUserCar.h"
#include "economy/customization/Core/Domain/UserCarEquippedEvent.h"
#include "economy/customization/CustomizationModule.h"
#include "economy/customization/Infrastructure/VantaUserCarsRepository.h"
#include "testing/FeatureStorageFixture.h"
#include "testing/LoggedErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvale::Features::Customization {
namespace {

using Core::Domain::CarId;
using Core::Domain::CarPurchaseState;
using Core::Domain::PlayerCarState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr auto Locked = CarPurchaseState::LockedPurchasable;
constexpr auto Owned = CarPurchaseState::PurchasedNotEquipped;
constexpr auto InUse = CarPurchaseState::InUse;

TEST(PlayerCarStateTest, HashTextAndEquality) {
    const PlayerCarState rocket(CarId::Rocket, InUse);
    // The hash is the car's number times 397, XORed with the state's number. For Rocket in use
    // that is 794 ^ 2 = 792, and for an owned Burger 7146 ^ 1 = 7147. Renumbering either enum
    // changes these results.
    EXPECT_EQ(rocket.GetHashCode(), (2 * 397) ^ 2);
    EXPECT_EQ(PlayerCarState(CarId::Burger, Owned).GetHashCode(), (18 * 397) ^ 1);
    EXPECT_EQ(rocket.ToString(), "Car:Rocket-state:InUse");
    EXPECT_EQ(System::ToString(PlayerCarState(CarId::EvilDuck, Locked)),
              "Car:EvilDuck-state:LockedPurchasable");
    EXPECT_EQ(rocket, PlayerCarState(CarId::Rocket, InUse));
    EXPECT_NE(rocket, PlayerCarState(CarId::Rocket, Owned));
    EXPECT_NE(rocket, PlayerCarState(CarId::Duck, InUse));
}

// Numbers 0 to 18 must each survive the trip to text and back. Number 19 has no name and gives an
// empty text, which in turn parses to nothing. Parsing also refuses a different case, an added
// space and a digit in place of a name.
TEST(CarIdTest, NineteenNamesThatParseOnlyExactly) {
    for (std::int32_t value = 0; value < 19; ++value) {
        const auto car = static_cast<CarId>(value);
        EXPECT_EQ(Core::Domain::ParseCarId(Core::Domain::ToString(car)).Value(), car);
    }
    EXPECT_EQ(Core::Domain::ToString(CarId::SuperSport), "SuperSport");
    EXPECT_EQ(Core::Domain::ToString(static_cast<CarId>(19)), "");
    for (const char* text : {"rocket", "F 1", "2", ""}) {
        EXPECT_TRUE(Core::Domain::ParseCarId(text).IsNothing()) << text;
    }
}

// Gives each test a module with an empty car list. Cars resolves its action on every call and goes
// through the store, so a test sees what was really written and not a copy kept by the fixture.
class GarageTest : public Testing::FeatureStorageFixture {
  protected:
    GarageTest() {
        // The module's registrations, then an empty list as the tests' starting point.
        CustomizationModule(std::make_shared<Infrastructure::VantaCarConfigs>(
                                CarId::Classic,
                                std::vector<std::shared_ptr<const Infrastructure::CarConfigAsset>>{
                                    std::make_shared<const Infrastructure::CarConfigAsset>()}))
            .Initialize();
        // The key is deleted after Initialize, so that whatever the module stored at start-up is
        // gone before the test body runs.
        Storage()->DeleteKey(Infrastructure::VantaUserCarsRepository::Key);
        equipped_ =
            Bus()
                ->Get<Core::Domain::UserCarEquippedEvent>(Core::Domain::UserCarEquippedEvent::Topic)
                .Subscribe([this](const Core::Domain::UserCarEquippedEvent& event) {
                    // Keeps the events in the order of arrival, so a test can check both which
                    // cars were announced and that nothing else was.
                    equippedCars_.push_back(event.CarId);
                });
    }
    // The subscription captures this, so it is ended before the members it writes to are
    // destroyed.
    ~GarageTest() override { equipped_->Dispose(); }

    template <class T>
    std::shared_ptr<T> Get() {
        return Application::DependencyManager::Resolve<T>();
    }
    std::vector<PlayerCarState> Cars() { return Get<Core::Actions::GetCarStates>()->Execute(); }
    // Store and Stored spell the key out instead of using the repository's constant. Renaming the
    // constant then fails the tests, as it would cut players off from the lists they already have.
    void Store(const std::string& text) { Storage()->SetString("VantaUserCarsRepository", text); }
    std::string Stored() { return Storage()->GetString("VantaUserCarsRepository"); }
    void StoreCars(const std::vector<PlayerCarState>& cars) {
        Get<Core::Repositories::UserCarsRepository>()->SetUserCars(cars);
    }

    std::vector<CarId> equippedCars_;
    Reactive::DisposablePtr equipped_;
};

TEST_F(GarageTest, TheListRoundTripsAsACompactArrayInListOrder) {
    EXPECT_THAT(Cars(), IsEmpty());
    StoreCars({{CarId::Classic, InUse}, {CarId::Glamorous, Locked}, {CarId::F1, Owned}});
    // The expected text fixes the field names, their order and the absence of spaces, all of which
    // are part of the stored format.
    EXPECT_EQ(Stored(), R"([{"carId":"Classic","carState":"InUse"},)"
                        R"({"carId":"Glamorous","carState":"LockedPurchasable"},)"
                        R"({"carId":"F1","carState":"PurchasedNotEquipped"}])");
    EXPECT_THAT(Cars(), ElementsAre(PlayerCarState(CarId::Classic, InUse),
                                    PlayerCarState(CarId::Glamorous, Locked),
                                    PlayerCarState(CarId::F1, Owned)));
    StoreCars({});
    // An empty list is written as an empty array, which is not the same as a deleted key, yet both
    // read back as no cars.
    EXPECT_EQ(Stored(), "[]");
    EXPECT_THAT(Cars(), IsEmpty());
}

TEST_F(GarageTest, OldStateNamesAndUnknownNamesReadAsTheirCurrentStates) {
    // The eleven records each give one car, in order. Sold is no state, so Kitten is locked;
    // Spaceship is no car, so it becomes Classic but keeps its valid InUse. Names in the wrong
    // case, null fields, an empty object, a null record and numbers all fall back to a locked
    // Classic. The key CARID still yields Dino, so keys match in any case although values do not.
    Store(R"([{"carId":"Duck","carState":"Equipped"},{"carId":"Rocket","carState":"Unlocked"},)"
          R"({"carId":"Tank","carState":"Locked"},{"carId":"Kitten","carState":"Sold"},)"
          R"({"carId":"Spaceship","carState":"InUse"},{"carId":"shark","carState":"inuse"},)"
          R"({"carId":null,"carState":null},{},null,{"CARID":"Dino","extra":[1,2]},)"
          R"({"carId":2,"carState":3}])");
    EXPECT_THAT(
        Cars(),
        ElementsAre(PlayerCarState(CarId::Duck, InUse), PlayerCarState(CarId::Rocket, Owned),
                    PlayerCarState(CarId::Tank, Locked), PlayerCarState(CarId::Kitten, Locked),
                    PlayerCarState(CarId::Classic, InUse), PlayerCarState(CarId::Classic, Locked),
                    PlayerCarState(CarId::Classic, Locked), PlayerCarState(CarId::Classic, Locked),
                    PlayerCarState(CarId::Classic, Locked), PlayerCarState(CarId::Dino, Locked),
                    PlayerCarState(CarId::Classic, Locked)));
    // Equipping rewrites the whole list, so the old names disappear from every record and not just
    // from the two cars that change. Duck, read as in use, is written back as owned.
    Get<Core::Actions::EquipCar>()->Execute(CarId::Rocket);
    EXPECT_EQ(Stored().find(R"("carState":"Equipped")"), std::string::npos);
    EXPECT_EQ(Stored().find(R"("carState":"Unlocked")"), std::string::npos);
    EXPECT_NE(Stored().find(R"({"carId":"Duck","carState":"PurchasedNotEquipped"})"),
              std::string::npos);
}

TEST_F(GarageTest, AnUnreadableListIsLoggedAndRebuiltAsOnAFreshInstallation) {
    // Some of these are broken JSON and others are valid JSON of the wrong shape. A null record
    // was accepted in the test above, but a number or an array as a record makes the whole list
    // unreadable. The 5000 nested brackets check that deep nesting ends in a logged error as well.
    const std::vector<std::string> unreadable{"not json",
                                              "{\"carId\":\"Duck\"}",
                                              "[1,2]",
                                              "[{\"carId\":[\"Duck\"]}]",
                                              "\"text\"",
                                              "[[]]",
                                              std::string(5000, '[') + std::string(5000, ']'),
                                              "[{\"carId\":\"Duck\"}"};
    for (const auto& text : unreadable) {
        Store(text);
        // Starts with a car in the list, so that the empty result below can only come from the
        // read.
        std::vector<PlayerCarState> cars{{CarId::Tank, InUse}};
        const auto errors = Norvale::Testing::ErrorsLoggedDuring([&] { cars = Cars(); });
        EXPECT_THAT(cars, IsEmpty()) << text;
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_THAT(errors[0], ::testing::HasSubstr("VantaUserCarsRepository")) << text;
        EXPECT_EQ(Get<Core::Actions::GetUserCar>()->Execute(), CarId::Classic);

        // Initialize reads the bad text once more and logs it again. The capture takes in that
        // expected error, and its result is not needed.
        Norvale::Testing::ErrorsLoggedDuring([&] {
            Get<Core::Repositories::UserCarsRepository>()->Initialize({CarId::Duck, CarId::Rocket},
                                                                      CarId::Rocket);
        });
        EXPECT_THAT(Cars(), ElementsAre(PlayerCarState(CarId::Duck, Locked),
                                        PlayerCarState(CarId::Rocket, InUse)))
            << text;
    }
}

TEST_F(GarageTest, InitializeCompletesTheListInConfigurationOrder) {
    const auto repository = Get<Core::Repositories::UserCarsRepository>();
    // Starting from an empty store, all three cars are added, and only the default one is in use.
    repository->Initialize({CarId::Classic, CarId::Duck, CarId::Rocket}, CarId::Duck);
    EXPECT_THAT(Cars(), ElementsAre(PlayerCarState(CarId::Classic, Locked),
                                    PlayerCarState(CarId::Duck, InUse),
                                    PlayerCarState(CarId::Rocket, Locked)));

    // A newly configured default car arrives in use even beside the car in use; cars no longer
    // configured stay; a list that needs nothing is stored again as it is.
    StoreCars({{CarId::Tank, Owned}, {CarId::Classic, InUse}});
    repository->Initialize({CarId::Classic, CarId::Pirate, CarId::Candy}, CarId::Pirate);
    EXPECT_THAT(
        Cars(),
        ElementsAre(PlayerCarState(CarId::Tank, Owned), PlayerCarState(CarId::Classic, InUse),
                    PlayerCarState(CarId::Pirate, InUse), PlayerCarState(CarId::Candy, Locked)));
    // The list already has the only configured car, so nothing is appended. The old name Equipped
    // shows that the list is written back all the same, now with the current name.
    Store(R"([{"carId":"Classic","carState":"Equipped"}])");
    repository->Initialize({CarId::Classic}, CarId::Classic);
    EXPECT_EQ(Stored(), R"([{"carId":"Classic","carState":"InUse"}])");
}

TEST_F(GarageTest, EquippingMovesTheCarInUseAndKeepsTheOrder) {
    StoreCars({{CarId::Classic, InUse}, {CarId::Duck, Owned}, {CarId::Rocket, Locked}});
    Get<Core::Actions::EquipCar>()->Execute(CarId::Duck);
    EXPECT_THAT(Cars(), ElementsAre(PlayerCarState(CarId::Classic, Owned),
                                    PlayerCarState(CarId::Duck, InUse),
                                    PlayerCarState(CarId::Rocket, Locked)));
    EXPECT_EQ(Get<Core::Actions::GetUserCar>()->Execute(), CarId::Duck);

    // No ownership check, and a car without an entry still announces itself.
    Get<Core::Actions::EquipCar>()->Execute(CarId::Burger);
    // Burger gets no entry, but Duck still gives up its place. With no car in use, the current car
    // becomes the first owned one, which is Classic.
    EXPECT_THAT(Cars(), ElementsAre(PlayerCarState(CarId::Classic, Owned),
                                    PlayerCarState(CarId::Duck, Owned),
                                    PlayerCarState(CarId::Rocket, Locked)));
    EXPECT_EQ(Get<Core::Actions::GetUserCar>()->Execute(), CarId::Classic);
    EXPECT_THAT(equippedCars_, ElementsAre(CarId::Duck, CarId::Burger));
}

TEST_F(GarageTest, UnlockingMovesTheCarToTheEndAsOwned) {
    StoreCars({{CarId::Classic, InUse}, {CarId::Duck, Locked}, {CarId::Rocket, Locked}});
    Get<Core::Actions::UnlockCar>()->Execute(CarId::Duck);
    EXPECT_THAT(Cars(), ElementsAre(PlayerCarState(CarId::Classic, InUse),
                                    PlayerCarState(CarId::Rocket, Locked),
                                    PlayerCarState(CarId::Duck, Owned)));
    // Shark had no entry at all and is added at the end as owned, just like a car that was locked
    // before.
    Get<Core::Actions::UnlockCar>()->Execute(CarId::Shark);
    EXPECT_EQ(Cars().back(), PlayerCarState(CarId::Shark, Owned));

    // Unlocking the car in use leaves none in use: the first owned car races until the next equip.
    Get<Core::Actions::UnlockCar>()->Execute(CarId::Classic);
    EXPECT_THAT(
        Cars(),
        ElementsAre(PlayerCarState(CarId::Rocket, Locked), PlayerCarState(CarId::Duck, Owned),
                    PlayerCarState(CarId::Shark, Owned), PlayerCarState(CarId::Classic, Owned)));
    // Rocket comes first but is locked, so the choice passes over it to Duck, the first owned car.
    EXPECT_EQ(Get<Core::Actions::GetUserCar>()->Execute(), CarId::Duck);
    // Unlocking publishes no equip event, even when it changes which car is current.
    EXPECT_THAT(equippedCars_, IsEmpty());
}

TEST(GetUserCarTest, TheFirstCarInUseElseTheFirstOwnedElseClassic) {
    using Core::Actions::GetUserCar;
    EXPECT_EQ(GetUserCar::Choose({}), CarId::Classic);
    EXPECT_EQ(GetUserCar::Choose({{CarId::Duck, Locked}}), CarId::Classic);
    EXPECT_EQ(GetUserCar::Choose({{CarId::Duck, Owned}, {CarId::Tank, Owned}}), CarId::Duck);
    // A car in use wins over an owned car that stands before it, and of two cars in use the
    // earlier one is taken.
    EXPECT_EQ(GetUserCar::Choose({{CarId::Duck, Owned}, {CarId::Tank, InUse}, {CarId::F1, InUse}}),
              CarId::Tank);
}

}  // namespace
}  // namespace Norvale::Features::Customization

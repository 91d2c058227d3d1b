/*
 * Checks the car table from lookup to loading: which car and colour the local player and opponents
 * get, what the fallbacks are, and which JSON is refused. Most tests build cars in memory with
 * Car() and install them through Configure(), which registers the table and runs the garage's
 * module, because the lookups for a racer resolve their services from the registry. The fixture's
 * account is the local player, and the opponent tests begin in the Wood league. The loading tests
 * swap in a resource store and go through Load() instead.
 */
#include "economy/customization/Core/Actions/EquipCar.h"
#include "economy/customization/Core/Actions/GetUserCar.h"
#include "economy/customization/Core/Actions/UnlockCar.h"
#include "economy/customization/CustomizationModule.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "economy/customization/Infrastructure/VantaCharacterPrefabs.h"
#include "host/resources/FileResourceStore.h"
#include "platform_if/resources/Resources.h"
#include "progression/leagues/Core/Services/LeaguesService.h"
#include "progression/leagues/LeaguesModule.h"
#include "testing/FeatureStorageFixture.h"
#include "testing/MemoryResourceStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Norvale::Features::Customization::Infrastructure {
namespace {

using Application::DependencyManager;
using Application::User;
using Application::UserId;
using Core::Domain::CarId;
using Core::Domain::CarViewTemplate;
using Core::Domain::ChanceByLeague;
using Leagues::Core::Domain::LeagueId;

User Racer(std::int64_t id) {
    return User(UserId(id), Functional::Maybe::Nothing, "racer");
}

// Names the template after the car's id, as in "Cars/Duck", so a test can tell from the name which
// car was picked. A car given no chances weighs 1 in each league.
std::shared_ptr<const CarConfigAsset> Car(CarId id, std::vector<ChanceByLeague> chances = {},
                                          std::vector<Scene::Color> colors = {
                                              Scene::Color::Black()}) {
    return std::make_shared<const CarConfigAsset>(
        id, CarViewTemplate{"Cars/" + Core::Domain::ToString(id), {std::move(colors)}},
        std::move(chances));
}

const Scene::Color Red(1, 0, 0);
const Scene::Color Green(0, 1, 0);
const Scene::Color Blue(0, 0, 1);

class CarConfigsTest : public Testing::FeatureStorageFixture {
  protected:
    CarConfigsTest() {
        RegisterLeagueTable();
        // GetCarPrefabForUser resolves the LeaguesService on each call, also for the local player,
        // so leagues have to be set up before a test body runs.
        Leagues::LeaguesModule().Initialize();
    }

    // Installs the configuration as start-up does and runs the garage's module over it.
    std::shared_ptr<VantaCarConfigs> Configure(
        CarId defaultCar, std::vector<std::shared_ptr<const CarConfigAsset>> cars) {
        auto configs = std::make_shared<VantaCarConfigs>(defaultCar, std::move(cars));
        DependencyManager::RegisterInstance(configs);
        DependencyManager::RegisterUniqueInstance<Core::Services::CarConfigProvider>(configs);
        // Runs after both registrations, in the order start-up uses.
        CustomizationModule(configs).Initialize();
        return configs;
    }
    void MoveTo(LeagueId league) {
        const auto service = DependencyManager::Resolve<Leagues::Core::Services::LeaguesService>();
        // ShiftCurrentLeague takes a difference in levels rather than a target, so moving to the
        // current league shifts by 0.
        const auto target = service->FindById(league).LeagueLevel();
        service->ShiftCurrentLeague(target - service->GetCurrent().LeagueLevel());
    }
};

// Duck is listed twice, and comparing pointers shows which of the two was found.
TEST_F(CarConfigsTest, LookUpsTakeTheFirstCarInAssetOrder) {
    auto first = Car(CarId::Duck, {{LeagueId::Wood, 3}});
    const auto configs =
        Configure(CarId::Classic, {Car(CarId::Classic), first, Car(CarId::Duck), Car(CarId::Tank)});
    EXPECT_EQ(configs->GetCarConfig(CarId::Duck).Value().get(), first.get());
    EXPECT_TRUE(configs->GetCarConfig(CarId::F1).IsNothing());
    EXPECT_THAT(configs->GetAllCarIds(),
                ::testing::ElementsAre(CarId::Classic, CarId::Duck, CarId::Duck, CarId::Tank));
    EXPECT_EQ(configs->CarConfigs().size(), 4u);
    // The base-typed list points at the same object in the same position, not at a copy.
    EXPECT_EQ(configs->CarConfigs()[1].get(), first.get());
    EXPECT_EQ(VantaCarConfigs::OpponentChanceToOwn(*first, LeagueId::Wood), 3);
    // The car has no entry for Gold, so the fallback weight applies.
    EXPECT_EQ(VantaCarConfigs::OpponentChanceToOwn(*first, LeagueId::Gold), 1);
    EXPECT_THROW(VantaCarConfigs(CarId::Classic, {}), System::ArgumentException);
}

TEST_F(CarConfigsTest, TheLocalPlayerDrivesTheCarInUseElseTheDefaultElseTheFirstCar) {
    const auto configs =
        Configure(CarId::Rocket, {Car(CarId::Classic), Car(CarId::Rocket), Car(CarId::Duck)});
    // 42 is the fixture's account id, so this racer is the local player until the id is reset
    // below.
    const User self = Racer(42);
    EXPECT_EQ(configs->GetCarPrefabForUser(self).Name, "Cars/Rocket");
    DependencyManager::Resolve<Core::Actions::EquipCar>()->Execute(CarId::Duck);
    EXPECT_EQ(configs->GetCarPrefabForUser(self).Name, "Cars/Duck");
    DependencyManager::Resolve<Core::Actions::UnlockCar>()->Execute(CarId::Burger);  // no asset
    DependencyManager::Resolve<Core::Actions::EquipCar>()->Execute(CarId::Burger);
    EXPECT_EQ(DependencyManager::Resolve<Core::Actions::GetUserCar>()->Execute(), CarId::Burger);
    // Burger is still the car in use, but it has no asset, so the default, Rocket, is shown.
    EXPECT_EQ(configs->GetCarPrefabForUser(self).Name, "Cars/Rocket");

    // This table is not registered, so the car in use is still Burger. Neither Burger nor the
    // default F1 has an asset here, which leaves the first car.
    const VantaCarConfigs noDefault(CarId::F1, {Car(CarId::Tank), Car(CarId::Duck)});
    EXPECT_EQ(noDefault.GetDefaultCar().CarId(), CarId::Tank);
    EXPECT_EQ(noDefault.GetCarPrefabForUser(self).Name, "Cars/Tank");
    // Now 42 is drawn over three cars of weight 1. Its remainders by 1, 2 and 3 are all 0, short
    // of the 1 that Rocket needs and the 2 that Duck needs, so Classic stays.
    account_->id.reset();
    EXPECT_EQ(configs->GetCarPrefabForUser(self).Name, "Cars/Classic")
        << "without an account, 42 is an opponent";
}

TEST_F(CarConfigsTest, OpponentsDrawByUserIdOverTheLookingPlayersLeague) {
    // In Wood the candidates are Classic 5, Rocket 3, Duck 2; Tank has no chance there; in Gold
    // everyone has weight 1 but Rocket, which Gold excludes.
    const auto configs =
        Configure(CarId::Classic, {Car(CarId::Classic, {{LeagueId::Wood, 5}}),
                                   Car(CarId::Tank, {{LeagueId::Wood, 0}, {LeagueId::Wood, 9}}),
                                   Car(CarId::Rocket, {{LeagueId::Wood, 3}, {LeagueId::Gold, -1}}),
                                   Car(CarId::Duck, {{LeagueId::Gold, 1}, {LeagueId::Wood, 2}})});
    // A candidate passes when the remainder by its running total reaches the total before it: 0
    // for Classic, 5 for Rocket, 8 for Duck. Id 17 leaves 2, 1 and 7, so only Classic passes. Id 9
    // leaves 4, 1 and 9, so Duck replaces Classic. Id -3 leaves 2, 5 and 7, so Rocket passes and
    // Duck does not. Tank is out because its first Wood entry, 0, hides the 9 after it.
    struct Case {
        std::int64_t id;
        const char* expected;
    };
    // Wood: id mod 5, 8, 10 decide; the last candidate that passes wins.
    const std::vector<Case> wood{
        {17, "Cars/Classic"},
        {14, "Cars/Rocket"},
        {0, "Cars/Classic"},
        {5, "Cars/Rocket"},
        {9, "Cars/Duck"},
        {8, "Cars/Duck"},
        {7, "Cars/Rocket"},
        {-3, "Cars/Rocket"},
        {-1, "Cars/Duck"},
        {-16, "Cars/Classic"},
        {std::numeric_limits<std::int64_t>::min(), "Cars/Classic"},
        {std::numeric_limits<std::int64_t>::max(), "Cars/Rocket"},
    };
    for (const auto& c : wood) {
        EXPECT_EQ(configs->GetCarPrefabForUser(Racer(c.id)).Name, c.expected) << c.id;
        // Must agree with the line above, which takes the league from the service instead of being
        // told it.
        EXPECT_EQ(configs->GetCarForOpponent(Racer(c.id), LeagueId::Wood).Name, c.expected) << c.id;
    }
    // Moves the looking player, not the racers, yet their cars change: id 5 showed Rocket in Wood
    // and shows Duck in Gold.
    MoveTo(LeagueId::Gold);
    // Gold: Classic 1, Tank 1, Duck 1: id mod 1, 2, 3.
    const std::vector<Case> gold{{0, "Cars/Classic"}, {1, "Cars/Tank"},  {2, "Cars/Duck"},
                                 {5, "Cars/Duck"},    {-1, "Cars/Duck"}, {-2, "Cars/Classic"},
                                 {-5, "Cars/Tank"}};
    // Tank now needs a remainder by 2 of 1, and Duck a remainder by 3 of 2. Id -5 leaves 1 and 1,
    // so Tank wins; id -2 leaves 0 and 1, so Classic stays.
    for (const auto& c : gold) {
        EXPECT_EQ(configs->GetCarPrefabForUser(Racer(c.id)).Name, c.expected) << c.id;
    }
}

TEST_F(CarConfigsTest, WithNoCandidateAnOpponentGetsTheDefaultCar) {
    // Chances of 0 and -5 both drop out before the draw. The default is the second car, so the
    // result cannot be mistaken for a fall back to the first.
    const auto configs = Configure(CarId::Duck, {Car(CarId::Classic, {{LeagueId::Wood, 0}}),
                                                 Car(CarId::Duck, {{LeagueId::Wood, -5}})});
    for (const std::int64_t id : {1, 2, -7}) {
        EXPECT_EQ(configs->GetCarPrefabForUser(Racer(id)).Name, "Cars/Duck") << id;
    }
    // Id 12 picks Classic from the first total. The second total, twice the largest 32-bit value,
    // wraps to -2, for which the draw answers -1, so Duck cannot replace it.
    const VantaCarConfigs huge(
        CarId::Classic,
        {Car(CarId::Classic, {{LeagueId::Wood, std::numeric_limits<std::int32_t>::max()}}),
         Car(CarId::Duck, {{LeagueId::Wood, std::numeric_limits<std::int32_t>::max()}})});
    EXPECT_EQ(huge.GetCarForOpponent(Racer(12), LeagueId::Wood).Name, "Cars/Classic")
        << "wrapped weight totals draw nothing more";
}

TEST_F(CarConfigsTest, TheBodyColourIsPickedByUserIdAmongTheTemplatesColours) {
    const auto configs = Configure(CarId::Classic, {Car(CarId::Classic, {}, {Red, Green, Blue})});
    struct Case {
        std::int64_t id;
        Scene::Color expected;
    };
    // With a single car only the colour varies. Id -4 leaves -1, moved up to 2, which is Blue; the
    // smallest 64-bit id leaves -2, moved up to 1, which is Green. 42 is the local player, but its
    // colour comes from the same remainder.
    const std::vector<Case> cases{{0, Red},    {1, Green},
                                  {2, Blue},   {3, Red},
                                  {42, Red},   {-1, Blue},
                                  {-2, Green}, {-3, Red},
                                  {-4, Blue},  {std::numeric_limits<std::int64_t>::min(), Green}};
    for (const auto& c : cases) {
        EXPECT_EQ(configs->GetCarColorForUser(Racer(c.id)), c.expected) << c.id;
    }
    const VantaCarConfigs colourless(CarId::Classic, {Car(CarId::Classic, {}, {})});
    EXPECT_EQ(colourless.GetCarColorForUser(Racer(5)), Scene::Color::White());
}

TEST_F(CarConfigsTest, ARacerLooksTheSameOnEveryCall) {
    const auto configs =
        Configure(CarId::Classic, {Car(CarId::Classic, {{LeagueId::Wood, 4}}, {Red, Green}),
                                   Car(CarId::Rocket, {{LeagueId::Wood, 6}}, {Blue})});
    // The range covers both signs and also 42, whose car comes from GetCarForPlayer rather than
    // from the draw.
    for (std::int64_t id = -50; id <= 50; ++id) {
        const auto& car = configs->GetCarPrefabForUser(Racer(id));
        // Compares addresses: both calls have to refer to the same stored template, not merely to
        // equal ones.
        EXPECT_EQ(&configs->GetCarPrefabForUser(Racer(id)), &car);
        const auto color = configs->GetCarColorForUser(Racer(id));
        EXPECT_EQ(configs->GetCarColorForUser(Racer(id)), color);
        // The two cars share no colour, so one picked from the other car's list would be caught
        // here.
        EXPECT_NE(std::find(car.BodyColors.Colors.begin(), car.BodyColors.Colors.end(), color),
                  car.BodyColors.Colors.end());
    }
}

TEST_F(CarConfigsTest, TheShippedConfigurationMeetsWhatTheDrawNeeds) {
    // Reads the resource files themselves, so a change to that data can fail this test without any
    // change to the code.
    Engine::ScopedResourceStore resources(std::make_shared<Host::FileResourceStore>());
    const auto configs = VantaCarConfigs::Load();
    std::set<CarId> ids;
    for (const auto& car : configs->CarConfigs()) {
        // insert reports false for an id already seen. A second car with the same id could not be
        // reached through GetCarConfig, which stops at the first.
        EXPECT_TRUE(ids.insert(car->CarId()).second) << Core::Domain::ToString(car->CarId());
        EXPECT_FALSE(car->CarView().Name.empty());
        EXPECT_FALSE(car->CarView().BodyColors.Colors.empty());
        EXPECT_FALSE(car->LocalizationKey().empty());
    }
    // Adding or removing a car in the asset means changing this count too.
    EXPECT_EQ(ids.size(), 19u);
    // A default id without an asset would go unnoticed in play, since GetDefaultCar quietly
    // answers with the first car.
    EXPECT_TRUE(configs->GetCarConfig(configs->GetDefaultCarId()).HasValue());
    // League values 1 to 7 are cast straight to LeagueId. A league without a candidate would show
    // the default car for each opponent.
    for (std::int32_t league = 1; league <= 7; ++league) {
        const bool anyCandidate = std::any_of(
            configs->CarConfigs().begin(), configs->CarConfigs().end(), [league](const auto& car) {
                return VantaCarConfigs::OpponentChanceToOwn(*car, static_cast<LeagueId>(league)) >
                       0;
            });
        EXPECT_TRUE(anyCandidate) << league;
    }
    const auto drivers = VantaCharacterPrefabs::Load();
    EXPECT_EQ(drivers->GetCharacterPrefabForUser(Racer(9)), drivers->CharacterPrefabs().front());
}

TEST_F(CarConfigsTest, AMalformedConfigurationIsRejectedNamingTheAsset) {
    // A valid car, so the entry that uses it can fail only on the unknown default "Bus".
    const std::string car = R"({"carId": "Duck"})";
    // Goes from the outside in: broken text, a wrong root, a missing, empty or mistyped car list,
    // then bad values inside a car. Names must match in case, which rules out "duck", and both
    // 1e12 and -3000000000 lie outside the 32-bit range.
    const std::vector<std::string> malformed{
        "{",
        "[]",
        R"({"userDefaultCar": "Classic"})",
        R"({"carsConfigurationsAssets": []})",
        R"({"carsConfigurationsAssets": {}})",
        R"({"userDefaultCar": "Bus", "carsConfigurationsAssets": [)" + car + "]}",
        R"({"carsConfigurationsAssets": [{"carId": "duck"}]})",
        R"({"carsConfigurationsAssets": [{"carId": 3}]})",
        R"({"carsConfigurationsAssets": [{"purchasable": "yes"}]})",
        R"({"carsConfigurationsAssets": [{"minimumLeagueRequired": "Bronze"}]})",
        R"({"carsConfigurationsAssets": [{"carView": "Cars/Duck"}]})",
        R"({"carsConfigurationsAssets": [{"carView": {"bodyColors": {"colors": ["#12345"]}}}]})",
        R"({"carsConfigurationsAssets": [{"carView": {"bodyColors": {"colors": "#123456"}}}]})",
        R"({"carsConfigurationsAssets": [{"opponentChanceToOwn": [{"leagueId": "Wood", "chanceToOwn": 1e12}]}]})",
        R"({"carsConfigurationsAssets": [{"opponentChanceToOwn": [{"leagueId": "Wood", "chanceToOwn": -3000000000}]}]})",
        R"({"carsConfigurationsAssets": [{"opponentChanceToOwn": [5]}]})",
        R"({"carsConfigurationsAssets": [null]})",
    };
    Testing::ExpectRejectedAssets("Customization/VantaCarConfigs", malformed,
                                  [] { VantaCarConfigs::Load(); });
    Testing::ExpectRejectedAssets("Customization/VantaCharacterPrefabs",
                                  {R"({"characterPrefabs": []})", R"({"characterPrefabs": [1]})",
                                   R"({"characterPrefabs": "Driver"})", "[]"},
                                  [] { VantaCharacterPrefabs::Load(); });
    // With no entries in the store the resource is missing rather than malformed, which raises a
    // different exception.
    Engine::ScopedResourceStore none(std::make_shared<VantaTranslationClient::MemoryResourceStore>(
        std::map<std::string, std::string, std::less<>>{}));
    EXPECT_THROW(VantaCarConfigs::Load(), System::InvalidOperationException);
    EXPECT_THROW(VantaCharacterPrefabs::Load(), System::InvalidOperationException);
}

TEST_F(CarConfigsTest, ANewAssetIsPurchasableFromWood) {
    // The first car is an empty object, so it shows the fallback of each member; the second sets
    // its members to something else.
    Engine::ScopedResourceStore resources(
        std::make_shared<VantaTranslationClient::MemoryResourceStore>(
            std::map<std::string, std::string, std::less<>>{
                {"Cars", R"({"carsConfigurationsAssets": [{}, {"carId": "F1", "purchasable": false,
                        "minimumLeagueRequired": "Genius", "carView": {"name": "Cars/F1",
                        "bodyColors": {"colors": ["#FF0000", "#00FF0080"]}}}]})"}}));
    const auto configs = VantaCarConfigs::Load("Cars");
    const auto& blank = *configs->CarConfigs()[0];
    EXPECT_EQ(blank.CarId(), CarId::Classic);
    EXPECT_TRUE(blank.Purchasable());
    EXPECT_EQ(blank.MinimumLeagueRequired(), LeagueId::Wood);
    EXPECT_TRUE(blank.CarView().Name.empty());
    EXPECT_TRUE(blank.OpponentChanceToOwn().empty());
    const auto& f1 = *configs->CarConfigs()[1];
    EXPECT_FALSE(f1.Purchasable());
    EXPECT_EQ(f1.MinimumLeagueRequired(), LeagueId::Genius);
    // "#FF0000" has no alpha pair and must equal the plain Red, while the last pair of "#00FF0080"
    // is hexadecimal 80, or 128 of 255.
    EXPECT_THAT(f1.CarView().BodyColors.Colors,
                ::testing::ElementsAre(Red, Scene::Color(0, 1, 0, 128 / 255.0f)));
    // The asset names no default car, so the fallback Classic applies.
    EXPECT_EQ(configs->GetDefaultCarId(), CarId::Classic);
}

}  // namespace
}  // namespace Norvale::Features::Customization::Infrastructure

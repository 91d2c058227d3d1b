/*
 * Builds the registry a garage test runs against. Garage turns the listed cars into
 * configurations, registers the in-memory doubles under the interfaces they implement, and
 * initializes the customization module over the result. The fixture keeps shared pointers to those
 * same doubles, so a test can change the coins, toggles or league after Garage has run and still
 * be changing the registered objects. Garage has to run before StateOf, and before configs or
 * leagues are used, since both are null until then.
 */
#pragma once
// For the garage tests: a garage over the real stored cars, counters and parts (the storage
// fixture's preferences), with the coins in memory, toggles a test sets, the leagues Wood, Silver
// and Gold over a repository in memory, and a car configuration a test lists.
//
//   class MyTest : public Testing::GarageFixture {};
//   TEST_F(MyTest, X) { Garage({{CarId::Duck}, {CarId::Tank, true, LeagueId::Silver}}); ... }

#include "app/features/FeatureInterfaces.h"
#include "economy/customization/Core/Actions/GetCarStates.h"
#include "economy/customization/Core/Services/PurchaseCarsService.h"
#include "economy/customization/CustomizationModule.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "economy/inventory/Core/Domain/InventoryExceptions.h"
#include "progression/leagues/Core/Repositories/LeagueRepository.h"
#include "progression/leagues/Core/Services/LeaguesService.h"
#include "testing/FeatureStorageFixture.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Norvale::Features::Testing {

// The coin balance in memory, paid from as the local coins are.
class Wallet final : public Inventory::Core::Actions::ConsultCoins,
                     public Inventory::Core::Actions::ConsumeCoins {
  public:
    std::int64_t Execute() override { return balance; }
    void Execute(std::int64_t amount, const std::string& source) override {
        // The check comes before any change, so a refused payment leaves both balance and payments
        // as they were. With a balance of 100, paying 100 leaves 0, while paying 101 throws.
        if (balance < amount) throw Inventory::Core::Domain::NotEnoughCoinsException();
        balance -= amount;
        // Each accepted payment is kept as amount, space, source: 30 coins with the source "shop"
        // gives "30 shop".
        payments.push_back(std::to_string(amount) + " " + source);
    }
    std::int64_t balance = 0;
    std::vector<std::string> payments;
};

class Toggles final : public FeatureChecker::Domain::FeatureCheck {
  public:
    bool IsFeatureEnabled(const std::string& feature) const override {
        // A feature counts as enabled only while its exact name is in the set, so everything is
        // off until a test inserts a name.
        return on.count(feature) > 0;
    }
    std::set<std::string> on;
};

class OneLeague final : public Leagues::Core::Repositories::LeagueRepository {
  public:
    Functional::Maybe::Maybe<Leagues::Core::Domain::LeagueId> GetCurrent() override {
        return Functional::Maybe::ToMaybe(current);
    }
    void SetCurrent(Leagues::Core::Domain::LeagueId leagueId) override { current = leagueId; }
    Leagues::Core::Domain::LeagueId current = Leagues::Core::Domain::LeagueId::Wood;
};

// Brace lists fill these fields by position, so their order matters to the tests. Giving just an
// id means a purchasable car with Wood as its minimum league.
struct GarageCar {
    Customization::Core::Domain::CarId id;
    bool purchasable = true;
    Leagues::Core::Domain::LeagueId minimumLeague = Leagues::Core::Domain::LeagueId::Wood;
};

// Makes one configuration per entry, in the order given, each with an empty list of chances by
// league. Nothing is added for Classic, so the caller has to include it.
inline std::shared_ptr<Customization::Infrastructure::VantaCarConfigs> CarConfigsOf(
    const std::vector<GarageCar>& garage) {
    using namespace Customization;
    std::vector<std::shared_ptr<const Infrastructure::CarConfigAsset>> cars;
    for (const GarageCar& car : garage) {
        cars.push_back(std::make_shared<const Infrastructure::CarConfigAsset>(
            car.id, Core::Domain::CarViewTemplate{"Cars/" + Core::Domain::ToString(car.id), {}},
            std::vector<Core::Domain::ChanceByLeague>{}, car.purchasable, car.minimumLeague));
    }
    return std::make_shared<Infrastructure::VantaCarConfigs>(Core::Domain::CarId::Classic,
                                                             std::move(cars));
}

class GarageFixture : public FeatureStorageFixture {
  protected:
    using CarId = Customization::Core::Domain::CarId;
    using CarPurchaseState = Customization::Core::Domain::CarPurchaseState;
    using LeagueId = Leagues::Core::Domain::LeagueId;
    using League = Leagues::Core::Domain::League;

    // Classic first and in use; the others stored locked, in this order.
    void Garage(const std::vector<GarageCar>& garage) {
        using Application::DependencyManager;
        auto all = garage;
        // Goes in front of the test's cars, so {Duck, Tank} becomes Classic, Duck, Tank and an
        // empty list still yields Classic. A test that lists Classic itself would get it twice.
        all.insert(all.begin(), GarageCar{CarId::Classic});
        configs = CarConfigsOf(all);
        DependencyManager::RegisterInstance<Customization::Core::Services::CarConfigProvider>(
            configs);
        // One wallet stands behind both coin interfaces, so a payment lowers the balance that is
        // consulted next.
        DependencyManager::RegisterInstance<Inventory::Core::Actions::ConsultCoins>(wallet);
        DependencyManager::RegisterInstance<Inventory::Core::Actions::ConsumeCoins>(wallet);
        DependencyManager::RegisterInstance<FeatureChecker::Domain::FeatureCheck>(toggles);
        leagues = std::make_shared<Leagues::Core::Services::LeaguesService>(
            league,
            std::vector<League>{League(LeagueId::Wood, 5, 0, 1), League(LeagueId::Silver, 5, 5, 2),
                                League(LeagueId::Gold, 0, 5, 3)},
            League(LeagueId::Wood, 5, 0, 1), Bus());
        DependencyManager::RegisterInstance<Leagues::Core::Services::LeaguesService>(leagues);
        // Runs last, once the configurations, coins, toggles and leagues are all registered.
        Customization::CustomizationModule(configs).Initialize();
    }
    template <class T>
    static std::shared_ptr<T> R() {
        return Application::DependencyManager::Resolve<T>();
    }
    CarPurchaseState StateOf(CarId id) {
        for (const auto& car : R<Customization::Core::Actions::GetCarStates>()->Execute()) {
            if (car.CarId() == id) return car.CarPurchaseState();
        }
        // This marks the test failed without stopping it, so the state returned below is a mere
        // filler and cannot make a missing car pass as locked.
        ADD_FAILURE() << "not stored";
        return CarPurchaseState::LockedPurchasable;
    }

    std::shared_ptr<Customization::Infrastructure::VantaCarConfigs> configs;
    std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>();
    std::shared_ptr<Toggles> toggles = std::make_shared<Toggles>();
    std::shared_ptr<OneLeague> league = std::make_shared<OneLeague>();
    std::shared_ptr<Leagues::Core::Services::LeaguesService> leagues;
};

}  // namespace Norvale::Features::Testing

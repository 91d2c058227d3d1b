/*
 * Loads the list of cars from a JSON asset and answers which car and colour a racer shows. Load
 * parses the asset into a CarConfigsAsset and hands its cars to the constructor, which refuses an
 * empty list or a null car, so later code can dereference the entries and fall back on the first
 * one without checking. GetCarColorForUser goes through GetCarPrefabForUser, which sends the local
 * player to GetCarForPlayer and other racers to GetCarForOpponent; both end at GetDefaultCar when
 * they find nothing. Templates are returned by reference into the assets, which this object keeps
 * alive.
 */
#include "economy/customization/Infrastructure/VantaCarConfigs.h"

#include "app/di/DependencyManager.h"
#include "app/shared/account/UserIdProvider.h"
#include "app/shared/utils/AssetFields.h"
#include "app/shared/utils/CollectionsExtensions.h"
#include "economy/customization/Core/Actions/GetUserCar.h"
#include "platform_if/resources/JsonAsset.h"
#include "platform_if/runtime/Exceptions.h"
#include "progression/leagues/Core/Services/LeaguesService.h"

#include <string>
#include <utility>

namespace Norvale::Features::Customization::Infrastructure {

using Application::DependencyManager;
using Core::Domain::CarConfig;
using Core::Domain::CarId;
using Core::Domain::CarViewTemplate;
using Leagues::Core::Domain::LeagueId;

namespace {

struct CarConfigsAsset {
    CarId UserDefaultCar = CarId::Classic;
    std::vector<std::shared_ptr<const CarConfigAsset>> Cars;
};

void from_json(const nlohmann::json& json, CarConfigsAsset& asset) {
    Utils::AssetFields::RequireObject(json, "the car configurations");
    asset.UserDefaultCar = Utils::AssetFields::EnumAt(json, "userDefaultCar",
                                                      Core::Domain::CarIdNames, CarId::Classic);
    const auto cars = json.find("carsConfigurationsAssets");
    // The missing key has to be caught before the other two tests, which dereference the iterator.
    if (cars == json.end() || !cars->is_array() || cars->empty()) {
        Utils::AssetFields::Reject(json,
                                   "the car configurations need at least one car in "
                                   "\"carsConfigurationsAssets\"");
    }
    for (const auto& car : *cars) {
        asset.Cars.push_back(std::make_shared<const CarConfigAsset>(car.get<CarConfigAsset>()));
    }
}

// n > 0; the remainder of a negative id is moved into [0, n).
std::int64_t NonNegativeRemainder(std::int64_t id, std::int64_t n) {
    // The C++ remainder takes the sign of the id: -1 % 3 is -1, and adding 3 gives 2. Taking the
    // absolute value first would overflow for the smallest 64-bit id.
    const std::int64_t remainder = id % n;
    return remainder < 0 ? remainder + n : remainder;
}

}  // namespace

VantaCarConfigs::VantaCarConfigs(CarId userDefaultCar,
                                 std::vector<std::shared_ptr<const CarConfigAsset>> assets)
    : userDefaultCar_(userDefaultCar), carsConfigurationsAssets_(std::move(assets)) {
    if (carsConfigurationsAssets_.empty()) {
        throw System::ArgumentException("The car configurations need at least one car",
                                        "carsConfigurationsAssets");
    }
    // The same cars in the same order, held a second time as the base type so that CarConfigs()
    // can return a reference; a vector of derived pointers does not convert to one of base
    // pointers.
    carConfigs_.reserve(carsConfigurationsAssets_.size());
    for (const auto& asset : carsConfigurationsAssets_) {
        if (!asset) {
            throw System::ArgumentNullException("carsConfigurationsAssets");
        }
        carConfigs_.push_back(asset);
    }
}

std::shared_ptr<VantaCarConfigs> VantaCarConfigs::Load(std::string_view resourceName) {
    auto asset = Engine::Resources::Load<CarConfigsAsset>(resourceName);
    if (!asset) {
        throw System::InvalidOperationException("The car configurations \"" +
                                                std::string(resourceName) + "\" are missing");
    }
    return std::make_shared<VantaCarConfigs>(asset->UserDefaultCar, std::move(asset->Cars));
}

Functional::Maybe::Maybe<std::shared_ptr<const CarConfig>> VantaCarConfigs::GetCarConfig(
    CarId carId) const {
    for (const auto& asset : carsConfigurationsAssets_) {
        if (asset->CarId() == carId) {
            return Functional::Maybe::ToMaybe(std::shared_ptr<const CarConfig>(asset));
        }
    }
    return Functional::Maybe::Nothing;
}

std::vector<CarId> VantaCarConfigs::GetAllCarIds() const {
    std::vector<CarId> ids;
    ids.reserve(carsConfigurationsAssets_.size());
    for (const auto& asset : carsConfigurationsAssets_) ids.push_back(asset->CarId());
    return ids;
}

const CarViewTemplate& VantaCarConfigs::GetCarPrefabForUser(const Application::User& user) const {
    // Resolved late: the table is registered before the modules that register these services,
    // and the customization module is built with it.
    const auto localId = DependencyManager::Resolve<Application::UserIdProvider>()->GetId();
    const auto league =
        DependencyManager::Resolve<Leagues::Core::Services::LeaguesService>()->GetCurrent();
    // Without a local id nobody matches, and every racer is drawn as an opponent.
    if (localId.HasValue() && localId.Value() == user.UserId()) return GetCarForPlayer();
    return GetCarForOpponent(user, league.LeagueId());
}

Scene::Color VantaCarConfigs::GetCarColorForUser(const Application::User& user) const {
    const auto& colors = GetCarPrefabForUser(user).BodyColors.Colors;
    // Also keeps the remainder below from dividing by zero.
    if (colors.empty()) return Scene::Color::White();
    const auto count = static_cast<std::int64_t>(colors.size());
    return colors[static_cast<std::size_t>(NonNegativeRemainder(user.UserId().Id(), count))];
}

const CarConfigAsset& VantaCarConfigs::GetDefaultCar() const {
    const auto* found = Find(userDefaultCar_);
    return found ? *found : *carsConfigurationsAssets_.front();
}

const CarViewTemplate& VantaCarConfigs::GetCarForPlayer() const {
    const CarId inUse = DependencyManager::Resolve<Core::Actions::GetUserCar>()->Execute();
    const auto* found = Find(inUse);
    return found ? found->CarView() : GetDefaultCar().CarView();
}

const CarViewTemplate& VantaCarConfigs::GetCarForOpponent(const Application::User& user,
                                                          LeagueId userLeague) const {
    struct Candidate {
        // Stays null when nothing is drawn, which leads to the default car below.
        const CarConfigAsset* Asset = nullptr;
        std::int32_t Weight = 0;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(carsConfigurationsAssets_.size());
    for (const auto& asset : carsConfigurationsAssets_) {
        const std::int32_t chance = OpponentChanceToOwn(*asset, userLeague);
        // Zero and negative chances drop out here, so the draw sees positive weights only.
        if (chance > 0) candidates.push_back({asset.get(), chance});
    }
    const std::int64_t id = user.UserId().Id();
    // The id stands in for a random number, asked for once per running total of the weights. With
    // weights 5, 3 and 2 the totals are 5, 8 and 10. Id 14 leaves 4, 6 and 4: the second car wins
    // because 6 lies in its share, 5 to 7, while the last 4 misses the third car's share, 8 to 9.
    // Reordering the cars or changing a weight can therefore change the car an opponent shows.
    const auto draw = [id](std::int32_t n) -> std::int32_t {
        // Totals past the 32-bit range wrap to n <= 0, where nothing is drawn.
        return n <= 0 ? -1 : static_cast<std::int32_t>(NonNegativeRemainder(id, n));
    };
    const auto weight = [](const Candidate& candidate) { return candidate.Weight; };
    const Candidate chosen = CollectionsExtensions::Random(candidates, weight, draw);
    return chosen.Asset ? chosen.Asset->CarView() : GetDefaultCar().CarView();
}

std::int32_t VantaCarConfigs::OpponentChanceToOwn(const CarConfig& carConfig, LeagueId userLeague) {
    for (const auto& chance : carConfig.OpponentChanceToOwn()) {
        // The first entry for a league wins, so 0 followed by 9 gives 0.
        if (chance.LeagueId == userLeague) return chance.ChanceToOwn;
    }
    // An unlisted league keeps the car in the draw; taking it out needs an entry of 0 or less.
    return 1;
}

// Lends a plain pointer that is valid while this object holds the asset, or null when no car has
// the id.
const CarConfigAsset* VantaCarConfigs::Find(CarId carId) const {
    for (const auto& asset : carsConfigurationsAssets_) {
        if (asset->CarId() == carId) return asset.get();
    }
    return nullptr;
}

}  // namespace Norvale::Features::Customization::Infrastructure

/*
 * Keeps the player's cars as JSON text and converts between the stored records and PlayerCarState.
 * GetUserCars parses the text and maps each record through CarDto, where an unknown name becomes a
 * default instead of an error. SetUserCars goes the opposite way and writes current names only.
 * Initialize reads the list, appends configured cars that it lacks and writes it back, so it also
 * renews old spellings.
 */
#include "economy/customization/Infrastructure/VantaUserCarsRepository.h"

#include "core/json/JsonText.h"
#include "economy/customization/Infrastructure/CarDto.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/Exceptions.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace Norvale::Features::Customization::Infrastructure {

using Core::Domain::CarId;
using Core::Domain::CarPurchaseState;
using Core::Domain::PlayerCarState;

namespace {

// The first three names are accepted on reading only. They are matched before the regular parser,
// and a name neither knows becomes locked, so a damaged record never grants a car.
CarPurchaseState ReadState(std::string_view name) {
    if (name == "Locked") return CarPurchaseState::LockedPurchasable;
    if (name == "Unlocked") return CarPurchaseState::PurchasedNotEquipped;
    if (name == "Equipped") return CarPurchaseState::InUse;
    return Core::Domain::ParseCarPurchaseState(name).OrElse(CarPurchaseState::LockedPurchasable);
}

}  // namespace

CarDto CarDto::From(const PlayerCarState& car) {
    return CarDto{Core::Domain::ToString(car.CarId()),
                  Core::Domain::ToString(car.CarPurchaseState())};
}

PlayerCarState CarDto::ToPlayerCarState() const {
    return PlayerCarState(Core::Domain::ParseCarId(CarId).OrElse(Core::Domain::CarId::Classic),
                          ReadState(CarState));
}

VantaUserCarsRepository::VantaUserCarsRepository(std::shared_ptr<Application::LocalStorage> storage)
    : storage_(std::move(storage)) {}

std::vector<PlayerCarState> VantaUserCarsRepository::GetUserCars() {
    const auto text = storage_->GetString(Key);
    std::vector<PlayerCarState> cars;
    if (text.empty()) return cars;
    std::vector<CarDto> records;
    try {
        // The whole array is decoded before any car is added, so a bad record cannot leave a
        // partial list behind.
        records = Json::Decode<std::vector<CarDto>>(Json::ParseText(text));
    } catch (const System::FormatException& error) {
        Engine::ConsoleLog::Error(std::string("The stored car list \"") + Key +
                                  "\" is unreadable and is read as empty: " + error.what());
        return cars;
    }
    cars.reserve(records.size());
    for (const auto& record : records) cars.push_back(record.ToPlayerCarState());
    return cars;
}

void VantaUserCarsRepository::SetUserCars(const std::vector<PlayerCarState>& cars) {
    std::vector<CarDto> records;
    records.reserve(cars.size());
    for (const auto& car : cars) records.push_back(CarDto::From(car));
    storage_->SetString(Key, Json::WriteText(Json::Encode(records)));
}

void VantaUserCarsRepository::Initialize(const std::vector<CarId>& carIdsInConfig,
                                         CarId defaultCarId) {
    auto cars = GetUserCars();
    // Counts the entries that came from the store. The loop searches just this prefix and rebuilds
    // its end iterator on each pass, because emplace_back may reallocate the vector and invalidate
    // older iterators.
    const auto storedCount = static_cast<std::ptrdiff_t>(cars.size());
    for (const CarId carId : carIdsInConfig) {
        const auto stored = cars.begin() + storedCount;
        const bool known = std::any_of(cars.begin(), stored, [carId](const PlayerCarState& car) {
            return car.CarId() == carId;
        });
        if (known) continue;
        cars.emplace_back(carId, carId == defaultCarId ? CarPurchaseState::InUse
                                                       : CarPurchaseState::LockedPurchasable);
    }
    SetUserCars(cars);
}

}  // namespace Norvale::Features::Customization::Infrastructure

/*
 * Converts car ids and purchase states to and from their names, with both directions of a pair
 * sharing one name table.
 */
#include "app/shared/utils/EnumNames.h"
#include "economy/customization/Core/Domain/CarId.h"
#include "economy/customization/Core/Domain/CarPurchaseState.h"

namespace Norvale::Features::Customization::Core::Domain {

// The table follows the enumerator values: Rocket is 2 and stands third, so a new car's name must
// take the matching position.
std::string ToString(CarId id) {
    return std::string(Utils::EnumNames::NameOf(id, CarIdNames));
}

Functional::Maybe::Maybe<CarId> ParseCarId(std::string_view name) {
    return Utils::EnumNames::Parse<CarId>(name, CarIdNames);
}

std::string ToString(CarPurchaseState state) {
    return std::string(Utils::EnumNames::NameOf(state, CarPurchaseStateNames));
}

Functional::Maybe::Maybe<CarPurchaseState> ParseCarPurchaseState(std::string_view name) {
    return Utils::EnumNames::Parse<CarPurchaseState>(name, CarPurchaseStateNames);
}

}  // namespace Norvale::Features::Customization::Core::Domain

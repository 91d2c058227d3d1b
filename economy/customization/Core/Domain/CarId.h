#pragma once
// The cars of the game, stored and logged by name ("Rocket").

#include "core/maybe/Maybe.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Norvale::Features::Customization::Core::Domain {

enum class CarId : std::int32_t {
    Classic = 0,
    Glamorous = 1,
    Rocket = 2,
    Duck = 3,
    Pirate = 4,
    Coral = 5,
    Unicorn = 6,
    EvilDuck = 7,
    Candy = 8,
    Dino = 9,
    Kitten = 10,
    Tank = 11,
    Furious = 12,
    Shark = 13,
    SuperSport = 14,
    F1 = 15,
    Banana = 16,
    Carrot = 17,
    Burger = 18,
};

inline constexpr std::array<std::string_view, 19> CarIdNames{
    "Classic",    "Glamorous", "Rocket", "Duck",   "Pirate", "Coral",   "Unicorn",
    "EvilDuck",   "Candy",     "Dino",   "Kitten", "Tank",   "Furious", "Shark",
    "SuperSport", "F1",        "Banana", "Carrot", "Burger"};

// "EvilDuck"; "" for a number outside the enumeration.
std::string ToString(CarId id);
// The car of exactly that name (case-sensitive); Nothing otherwise.
Functional::Maybe::Maybe<CarId> ParseCarId(std::string_view name);

}  // namespace Norvale::Features::Customization::Core::Domain

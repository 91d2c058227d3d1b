#pragma once
// The rungs of the league ladder. The name is the stored and logged form ("Wood2").

#include "core/maybe/Maybe.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Norvale::Features::Leagues::Core::Domain {

enum class LeagueId : std::int32_t {
    None = 0,
    Wood = 1,
    Wood2 = 2,
    Silver = 3,
    Silver2 = 4,
    Gold = 5,
    Gold2 = 6,
    Genius = 7,
};

inline constexpr std::array<std::string_view, 8> LeagueIdNames{
    "None", "Wood", "Wood2", "Silver", "Silver2", "Gold", "Gold2", "Genius"};

// "Silver2"; "" for a number outside the enumeration.
std::string ToString(LeagueId id);
// The league of exactly that name (case-sensitive); Nothing otherwise.
Functional::Maybe::Maybe<LeagueId> ParseLeagueId(std::string_view name);

}  // namespace Norvale::Features::Leagues::Core::Domain

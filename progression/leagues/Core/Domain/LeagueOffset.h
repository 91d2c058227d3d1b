#pragma once
// Which league a widget shows relative to a given one.

#include <cstdint>

namespace Norvale::Features::Leagues::Core::Domain {

enum class LeagueOffset : std::int32_t {
    Previous = -1,
    Current = 0,
    Next = 1,
};

}  // namespace Norvale::Features::Leagues::Core::Domain

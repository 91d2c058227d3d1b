#pragma once
// How much of a finished game's score can still be boosted.

#include <cstdint>

namespace Norvale::Features::Boosters::Core::Domain {

struct BoosterInfo {
    std::int64_t GameId = 0;
    std::int64_t BoostableScore = 0;

    bool operator==(const BoosterInfo&) const = default;
};

}  // namespace Norvale::Features::Boosters::Core::Domain

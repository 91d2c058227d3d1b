#pragma once
// What a race pays for its correct answers. The race's end event computes it, the race's coin
// widget shows it for one answer and the inventory's reward service pays it, so it stands below
// all three.

#include <cstdint>

namespace Norvale::Features::Gameplay::Core::Domain {

inline constexpr std::int64_t CoinsPerCorrectQuestion = 10;

// 10 coins per correct answer, as a 64-bit product; a negative count pays nothing.
constexpr std::int64_t RaceCoinsForCorrectQuestions(std::int32_t correctQuestions) {
    return correctQuestions > 0 ? CoinsPerCorrectQuestion * correctQuestions : 0;
}

}  // namespace Norvale::Features::Gameplay::Core::Domain

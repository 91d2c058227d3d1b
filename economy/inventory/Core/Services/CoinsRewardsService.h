#pragma once
// The coin rewards of the game: what a race pays for its correct answers.

#include <cstdint>

namespace Norvale::Features::Inventory::Core::Services {

class CoinsRewardsService {
  public:
    static constexpr std::int64_t CoinsPerCorrectQuestion = 10;

    // 10 coins per correct answer; a negative count pays nothing.
    static constexpr std::int64_t RewardForTotalCorrectQuestions(std::int32_t correctQuestions) {
        return correctQuestions > 0 ? CoinsPerCorrectQuestion * correctQuestions : 0;
    }
};

}  // namespace Norvale::Features::Inventory::Core::Services

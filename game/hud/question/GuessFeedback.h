#pragma once
// The feedback banner's encouraging texts, picked at random from one generator for the process
// (seeded from the clock when first used; tests install a seeded one in RandomSlot()).
//
// - `GuessFeedback::RandomSlot()` holds the process's generator; tests install a seeded one
//   (`System::ScopedInstall<std::mt19937> seeded{GuessFeedback::RandomSlot(),
//   std::make_shared<std::mt19937>(7)};`).

#include "platform_if/runtime/ProcessSlot.h"

#include <array>
#include <random>
#include <span>
#include <string>

namespace Norvale::Features::Gameplay::Hud {

class GuessFeedback {
  public:
    GuessFeedback() = delete;

    static constexpr std::array<const char*, 9> CorrectFeedbacks{
        "TID_answer_correct_001", "TID_answer_correct_002", "TID_answer_correct_003",
        "TID_answer_correct_004", "TID_answer_correct_005", "TID_answer_correct_006",
        "TID_answer_correct_007", "TID_answer_correct_008", "TID_answer_correct_009"};
    static constexpr std::array<const char*, 3> IncorrectFeedbacks{
        "TID_answer_incorrect_001", "TID_answer_incorrect_002", "TID_answer_incorrect_003"};

    static std::string GetCorrect();
    static std::string GetIncorrect();
    // Uniform over the list; repeats are allowed. The list must not be empty.
    static std::string GetRandomFeedback(std::span<const char* const> feedbacks);

    static System::ProcessSlot<std::mt19937>& RandomSlot();
};

}  // namespace Norvale::Features::Gameplay::Hud

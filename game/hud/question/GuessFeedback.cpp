/*
 * Draws a text key from a fixed list with a generator shared by the whole process. If none is
 * installed, the first draw makes one and stores it, so later draws carry on its sequence.
 */
#include "game/hud/question/GuessFeedback.h"

#include "platform_if/runtime/Exceptions.h"

#include <chrono>

namespace Norvale::Features::Gameplay::Hud {

System::ProcessSlot<std::mt19937>& GuessFeedback::RandomSlot() {
    static System::ProcessSlot<std::mt19937> slot(
        "Norvale::Features::Gameplay::Hud::GuessFeedback");
    return slot;
}

std::string GuessFeedback::GetCorrect() {
    return GetRandomFeedback(CorrectFeedbacks);
}

std::string GuessFeedback::GetIncorrect() {
    return GetRandomFeedback(IncorrectFeedbacks);
}

std::string GuessFeedback::GetRandomFeedback(std::span<const char* const> feedbacks) {
    // Without this check, size() - 1 below would wrap around to the largest index.
    if (feedbacks.empty()) throw System::ArgumentException("No feedback to pick from", "feedbacks");
    auto random = RandomSlot().Current();
    if (!random) {
        random = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(
            std::chrono::system_clock::now().time_since_epoch().count()));
        RandomSlot().Install(random);
    }
    // Both bounds are included: nine texts give indices 0 to 8.
    std::uniform_int_distribution<std::size_t> index(0, feedbacks.size() - 1);
    return feedbacks[index(*random)];
}

}  // namespace Norvale::Features::Gameplay::Hud

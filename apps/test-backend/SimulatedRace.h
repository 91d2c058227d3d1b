#pragma once
// One player's race against simulated opponents, as the race room plays it: opponents join the
// room one by one, the countdown follows, then questions; at each question's close every opponent
// still in the race is right with a set chance, the wrong ones pick another answer and are
// eliminated with the player when the player was wrong or silent; the status after the last round,
// or the one that leaves no opponent, finishes the race. The room sends what `Next` gives, either
// paced by the delays it gives (the demo) or one step per control command (tests).
//
//   SimulatedRace race(settings, playerId);
//   auto step = race.Next();        // {text, delay before the next step}; nullopt once over
//   race.Answer(questionId, 2);     // the player's ANSWER_QUESTION
//
// - Race room of the test back-end, simulated: `host.Room().Race({{"opponents", 3}, {"rightChance",
//   1.0}, {"rounds", 2}, {"seed", 1}})` makes every new connection race opponents who join one by
//   one, then the countdown, questions and statuses (eliminations accumulate; answer counts per
//   answer; the last round or an empty field finishes). Each `host.Room().Step()` sends the next
//   message (its text is returned); `"paced": true`, or `test-backend --paced-race` as the demo
//   starts it, plays the steps in real time (`RaceSettings` in
//   `apps/test-backend/SimulatedRace.h`). A booster always counts as right; no answer counts as
//   wrong.

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Norvale::TestBackend {

struct RaceSettings {
    int opponents = 5;
    // Each opponent's chance to be right at each question.
    double rightChance = 0.7;
    // The status of this round finishes the race.
    int rounds = 5;
    unsigned seed = 1;
    // Pacing between steps, when paced.
    std::chrono::milliseconds joinEvery{700};
    std::chrono::milliseconds countdown{3000};
    // How long a question stays open, on the server clock too.
    std::chrono::milliseconds answerWindow{6000};
    // From a status to the next question.
    std::chrono::milliseconds afterStatus{7000};
};

void from_json(const nlohmann::json& json, RaceSettings& settings);

class SimulatedRace {
  public:
    struct Step {
        std::string text;
        // Before the following step, when paced.
        std::chrono::milliseconds delay{0};
    };

    SimulatedRace(const RaceSettings& settings, std::int64_t playerId);

    // The next message of the race; nullopt once the race is over for the player.
    std::optional<Step> Next();
    // The player's answer to the open question; answers to another question are ignored.
    void Answer(std::int64_t questionId, std::int64_t answerId);
    void UseBooster(std::int64_t questionId);

  private:
    enum class Phase { Joining, Countdown, Question, Status, Over };
    struct Racer {
        std::int64_t id = 0;
        std::string name;
        std::int64_t score = 0;
        bool eliminated = false;
    };

    nlohmann::json Envelope(const char* type, nlohmann::json data) const;
    Step RoomStatus();
    Step Question();
    Step Status();
    std::int64_t WrongAnswer(std::int64_t correct);

    RaceSettings settings_;
    std::mt19937 random_;
    std::vector<Racer> racers_;  // the player first
    std::size_t joined_ = 1;
    Phase phase_ = Phase::Joining;
    int round_ = 0;
    std::int64_t questionId_ = 0;
    std::int64_t correctAnswer_ = 1;
    std::optional<std::int64_t> playerAnswer_;
    bool playerBooster_ = false;
    std::int64_t connectionId_ = 0;
};

}  // namespace Norvale::TestBackend

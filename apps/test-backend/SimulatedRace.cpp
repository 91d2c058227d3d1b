/*
 * Plays a quiz race as a state machine that yields one JSON message per call: room statuses while
 * racers join, a countdown, then question and status in turn until the race ends. The player's
 * answer and booster count only between a question and its status, which settles every racer still
 * in and picks the next phase. All chance comes from one seeded generator, so equal settings
 * repeat the same opponents and choices.
 */
#include "apps/test-backend/SimulatedRace.h"

#include <algorithm>
#include <array>
#include <map>

namespace Norvale::TestBackend {
namespace {

struct BankQuestion {
    int category;
    const char* text;
    std::array<const char*, 4> answers;
    // 1 to 4.
    int correct;
};

// Categories as the client numbers them: art 0, science 1, geography 2, sport 3,
// entertainment 4, history 5.
constexpr std::array<BankQuestion, 8> Bank{{
    {2, "What is the capital of Australia?", {"Sydney", "Canberra", "Melbourne", "Perth"}, 2},
    {1, "Which planet is closest to the Sun?", {"Venus", "Mars", "Mercury", "Earth"}, 3},
    {5, "In which year did the Berlin Wall fall?", {"1989", "1991", "1985", "1979"}, 1},
    {3, "How many players does a volleyball team have on court?", {"5", "7", "8", "6"}, 4},
    {0, "Who painted the Mona Lisa?", {"Leonardo da Vinci", "Raphael", "Titian", "Botticelli"}, 1},
    {1, "What is the chemical symbol of gold?", {"Ag", "Au", "Gd", "Go"}, 2},
    {4, "How many strings does a standard guitar have?", {"4", "5", "6", "7"}, 3},
    {2, "Which river flows through Budapest?", {"Rhine", "Elbe", "Vistula", "Danube"}, 4},
}};

// Indexed by opponent number, so its size is also the upper limit that from_json puts on
// opponents.
constexpr std::array<const char*, 10> Names{"Marta", "Kenji", "Lucas",  "Amara", "Otto",
                                            "Priya", "Diego", "Ingrid", "Tomas", "Yara"};

// Uses the wall clock, not a steady one, because the value is sent to a client that can compare it
// only with its own wall clock.
std::int64_t NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

nlohmann::json PlayerJson(std::int64_t id, const std::string& name, std::int64_t score) {
    return {{"id", id}, {"facebook_id", ""}, {"name", name}, {"score", score}};
}

std::chrono::milliseconds Millis(const nlohmann::json& json, const char* key,
                                 std::chrono::milliseconds fallback) {
    return std::chrono::milliseconds(json.value(key, static_cast<std::int64_t>(fallback.count())));
}

}  // namespace

void from_json(const nlohmann::json& json, RaceSettings& settings) {
    const RaceSettings defaults;
    settings.opponents =
        std::clamp(json.value("opponents", defaults.opponents), 0, static_cast<int>(Names.size()));
    settings.rightChance = std::clamp(json.value("rightChance", defaults.rightChance), 0.0, 1.0);
    settings.rounds = std::max(json.value("rounds", defaults.rounds), 1);
    settings.seed = json.value("seed", defaults.seed);
    settings.joinEvery = Millis(json, "joinEveryMillis", defaults.joinEvery);
    settings.countdown = Millis(json, "countdownMillis", defaults.countdown);
    settings.answerWindow = Millis(json, "answerWindowMillis", defaults.answerWindow);
    settings.afterStatus = Millis(json, "afterStatusMillis", defaults.afterStatus);
}

// The order of draws is part of what a seed fixes: first the connection id, 1000 to 9999, then one
// score per opponent. A draw added in between changes every later choice. The player must stay at
// index 0, where Status looks for it.
SimulatedRace::SimulatedRace(const RaceSettings& settings, std::int64_t playerId)
    : settings_(settings), random_(settings.seed) {
    connectionId_ = 1000 + static_cast<std::int64_t>(random_() % 9000);
    racers_.push_back({playerId, "You", 120, false});
    std::uniform_int_distribution<std::int64_t> scores(40, 900);
    for (int i = 0; i < settings_.opponents; ++i) {
        racers_.push_back({9001 + i, Names[static_cast<std::size_t>(i)], scores(random_), false});
    }
}

nlohmann::json SimulatedRace::Envelope(const char* type, nlohmann::json data) const {
    nlohmann::json message{{"connection_id", connectionId_}, {"type", type}};
    if (!data.is_null()) message["data"] = std::move(data);
    return message;
}

std::optional<SimulatedRace::Step> SimulatedRace::Next() {
    switch (phase_) {
        case Phase::Joining:
            return RoomStatus();
        case Phase::Countdown:
            phase_ = Phase::Question;
            return Step{Envelope("COUNTDOWN", nullptr).dump(), settings_.countdown};
        case Phase::Question:
            return Question();
        case Phase::Status:
            return Status();
        case Phase::Over:
            break;
    }
    return std::nullopt;
}

// Lists the racers joined so far, then admits one more for the next call. With 3 opponents the
// statuses show 1, 2, 3 and 4 players, and the one showing all 4 moves on to the countdown.
SimulatedRace::Step SimulatedRace::RoomStatus() {
    nlohmann::json players = nlohmann::json::array();
    for (std::size_t i = 0; i < joined_; ++i) {
        players.push_back(PlayerJson(racers_[i].id, racers_[i].name, racers_[i].score));
    }
    if (joined_ == racers_.size()) {
        phase_ = Phase::Countdown;
    } else {
        ++joined_;
    }
    return {Envelope("ROOM_STATUS", {{"players", players}}).dump(), settings_.joinEvery};
}

SimulatedRace::Step SimulatedRace::Question() {
    ++round_;
    // The bank repeats after its 8 entries, so round 9 asks the first question again. Its id is
    // still new, 509 instead of 501, which keeps a late answer to round 1 from matching.
    const auto& question = Bank[static_cast<std::size_t>(round_ - 1) % Bank.size()];
    questionId_ = 500 + round_;
    correctAnswer_ = question.correct;
    playerAnswer_.reset();
    playerBooster_ = false;
    nlohmann::json answers = nlohmann::json::array();
    for (std::size_t i = 0; i < question.answers.size(); ++i) {
        answers.push_back({{"id", static_cast<int>(i) + 1}, {"text", question.answers[i]}});
    }
    // Opens the question for Answer and UseBooster, which accept input in this phase alone.
    phase_ = Phase::Status;
    return {Envelope("NEW_QUESTION",
                     {{"id", questionId_},
                      {"text", question.text},
                      {"category", question.category},
                      {"answers", answers},
                      {"time_to_answer_millis", NowMillis() + settings_.answerWindow.count()}})
                .dump(),
            settings_.answerWindow};
}

// Draws from 1 to 3 and steps over the right answer, so the three wrong ones are equally likely.
// With 2 correct, draws 1, 2 and 3 become 1, 3 and 4.
std::int64_t SimulatedRace::WrongAnswer(std::int64_t correct) {
    std::uniform_int_distribution<std::int64_t> pick(1, 3);
    const std::int64_t answer = pick(random_);
    return answer >= correct ? answer + 1 : answer;
}

// The first pass settles this round's choices, skipping racers already out, so the counts cover
// just those who were still in. The second pass lists everybody, earlier eliminations included.
// The map orders the counts by answer id, and an answer nobody chose has no entry.
SimulatedRace::Step SimulatedRace::Status() {
    std::map<std::int64_t, int> counts;
    std::bernoulli_distribution right(settings_.rightChance);
    for (std::size_t i = 0; i < racers_.size(); ++i) {
        auto& racer = racers_[i];
        if (racer.eliminated) continue;
        std::optional<std::int64_t> choice;
        if (i == 0) {
            choice = playerBooster_ ? std::optional<std::int64_t>(correctAnswer_) : playerAnswer_;
        } else {
            choice = right(random_) ? correctAnswer_ : WrongAnswer(correctAnswer_);
        }
        if (choice) ++counts[*choice];
        // An empty choice is unequal to any value, so silence eliminates the player like a wrong
        // answer.
        if (choice != correctAnswer_) racer.eliminated = true;
    }
    nlohmann::json remaining = nlohmann::json::array();
    nlohmann::json eliminated = nlohmann::json::array();
    int opponentsLeft = 0;
    for (std::size_t i = 0; i < racers_.size(); ++i) {
        const auto& racer = racers_[i];
        (racer.eliminated ? eliminated : remaining)
            .push_back(PlayerJson(racer.id, racer.name, racer.score));
        if (i > 0 && !racer.eliminated) ++opponentsLeft;
    }
    nlohmann::json answerCounts = nlohmann::json::array();
    for (const auto& [answer, count] : counts) {
        answerCounts.push_back({{"answer_id", answer}, {"count", count}});
    }
    // With no opponents this is true at the first status. A player eliminated while opponents
    // remain is told false here, yet the phase below still ends the race.
    const bool finished = round_ >= settings_.rounds || opponentsLeft == 0;
    // The player leaves the race at its end or at the player's elimination.
    phase_ = finished || racers_[0].eliminated ? Phase::Over : Phase::Question;
    return {Envelope("GAME_STATUS",
                     {{"correct_answer", correctAnswer_},
                      {"players", {{"remaining", remaining}, {"eliminated", eliminated}}},
                      {"answer_selected_count", answerCounts},
                      {"is_finished", finished}})
                .dump(),
            settings_.afterStatus};
}

void SimulatedRace::Answer(std::int64_t questionId, std::int64_t answerId) {
    // The first answer stands, and a second one to the same question is dropped. So is anything
    // that comes before the question is sent or after its status.
    if (phase_ != Phase::Status || questionId != questionId_ || playerAnswer_) return;
    playerAnswer_ = answerId;
}

void SimulatedRace::UseBooster(std::int64_t questionId) {
    if (phase_ != Phase::Status || questionId != questionId_) return;
    // May come before or after an answer: Status looks at the booster first and then disregards
    // the answer.
    playerBooster_ = true;
}

}  // namespace Norvale::TestBackend

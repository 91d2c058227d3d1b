/*
 * Builds one fixed race status and its JSON text, so that what is measured does not vary between
 * runs. RaceStatus fills the records by formula, and RaceMessageText encodes them through the
 * field lists given to the record macro, then wraps the result in an envelope.
 */
#pragma once
// The race-sized message the benchmarks share: a GAME_STATUS of 8 players, about 1 KB of JSON.

#include "core/json/JsonRecord.h"
#include "core/json/JsonText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace BenchRecords {

struct PlayerStatus {
    std::int64_t UserId = 0;
    std::string Name;
    int CarId = 0;
    float Position = 0;
    int Score = 0;
    bool Eliminated = false;
    std::vector<int> Answers;
};
NORVALE_JSON_RECORD(PlayerStatus, (UserId, "user_id"), Name, (CarId, "car_id"), Position, Score,
                    Eliminated, Answers)

struct GameStatus {
    int Round = 0;
    std::int64_t QuestionId = 0;
    std::string StartedAt;
    std::vector<PlayerStatus> Players;
};
NORVALE_JSON_RECORD(GameStatus, Round, (QuestionId, "question_id"), (StartedAt, "started_at"),
                    Players)

inline GameStatus RaceStatus() {
    GameStatus status{3, 4711, "2024-03-01T10:00:00Z", {}};
    for (int i = 0; i < 8; ++i) {
        // Values follow field order. For i = 5 they are id 100200305, "Racer14885", car 8,
        // position 0.14, score 1 and eliminated true.
        status.Players.push_back({100200300 + i,
                                  "Racer" + std::to_string(10000 + i * 977),
                                  i + 3,
                                  static_cast<float>(125 + i * 3) / 1000.0f,
                                  i % 4,
                                  i == 5,
                                  {1, 0, 1}});
    }
    return status;
}

// The status in the envelope the server sends it in.
inline std::string RaceMessageText() {
    // The encoded status is spliced in as an object, not as a quoted string; the final "}" closes
    // the envelope's opening brace.
    return R"({"connection_id":"c0a8012e-5f1b","type":"GAME_STATUS","data":)" +
           Norvale::Json::WriteText(Norvale::Json::Encode(RaceStatus())) + "}";
}

}  // namespace BenchRecords

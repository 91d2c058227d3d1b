// The ranking status reply of 100 positions: turned into a SeasonalRanking (parse, records,
// domain values, stable sort) against a bare nlohmann parse of the same text.

#include "progression/ranking/Infrastructure/SeasonalRankingMapper.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// Writes the rows from the last position to the first, so the text does not arrive in ranking
// order.
std::string ReplyText(int positions) {
    auto rows = nlohmann::json::array();
    const char* tiers[] = {"GOLD", "SILVER", "BRONZE", "STONE"};
    for (int i = positions; i >= 1; --i) {
        // With 100 positions the tier index runs from 0 to 3: position 25 gives 24 * 4 / 100 = 0
        // (GOLD), 26 gives 1 (SILVER) and 100 gives 396 / 100 = 3 (STONE). Without the "- 1",
        // position 100 would index past the array. Scores fall from 4983 to 3300.
        rows.push_back({{"position", i},
                        {"player",
                         {{"id", 100200300 + i},
                          {"facebook_id", i % 2 ? "10203040506070" + std::to_string(i) : ""},
                          {"name", "Racer" + std::to_string(10000 + i * 977)}}},
                        {"score", 5000 - i * 17},
                        {"tier", tiers[(i - 1) * 4 / positions]},
                        {"league_name", "Diamond"}});
    }
    // Gives the four tiers the same two rewards; the doubled braces make "rewards" an array of
    // objects.
    auto rewards = nlohmann::json::array();
    for (const char* tier : tiers) {
        rewards.push_back(
            {{"tier", tier},
             {"rewards",
              {{{"type", "RIGHT_ANSWERS"}, {"amount", 3}}, {{"type", "COINS"}, {"amount", 100}}}}});
    }
    return nlohmann::json{{"season_id", 42},
                          {"status", "IN_PROGRESS"},
                          {"server_time_in_millis", 1767000000000},
                          {"finish_date", 1767600000000},
                          {"tier_rewards", rewards},
                          {"positions", rows}}
        .dump();
}

// The text is built outside the loop, while destroying the resulting ranking is timed.
void BM_RankingReplyToDomain(benchmark::State& state) {
    const auto text = ReplyText(100);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Norvale::Features::Ranking::Infrastructure::SeasonalRankingMapper::FromReplyText(text));
    }
    // Both benchmarks report throughput over the same text length, so their figures compare
    // directly.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_RankingReplyToDomain);

void BM_NlohmannParseOfTheSameReply(benchmark::State& state) {
    const auto text = ReplyText(100);
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_NlohmannParseOfTheSameReply);

}  // namespace

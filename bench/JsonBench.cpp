// Parsing a race-sized message (a GAME_STATUS of 8 players, about 1 KB) into a JsonObject and
// reading every member, against nlohmann-json's own parse of the same text.

#include "bench/RaceStatus.h"
#include "core/json/JsonArray.h"
#include "core/json/JsonObject.h"
#include "core/json/JsonRecord.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace Norvale::Json;
using BenchRecords::GameStatus;

// Built on the first call and kept for the life of the program, so the benchmarks share one string
// and the returned reference stays valid.
const std::string& Text() {
    static const std::string text = BenchRecords::RaceMessageText();
    return text;
}

void NlohmannParse(benchmark::State& state) {
    for (auto _ : state) {
        // The parsed tree is local to the iteration, so freeing it is part of the time here and in
        // the other parse benchmarks.
        auto json = nlohmann::json::parse(Text());
        benchmark::DoNotOptimize(json);
    }
    // Bytes are iterations times the text's length, which gives a throughput that can be compared
    // between parsers on the same text.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(NlohmannParse);

// ordered_json keeps members in the order of the text, where plain json sorts them by key, so this
// shows what keeping the order costs or saves.
void NlohmannOrderedParse(benchmark::State& state) {
    for (auto _ : state) {
        auto json = nlohmann::ordered_json::parse(Text());
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(NlohmannOrderedParse);

void JsonObjectParse(benchmark::State& state) {
    for (auto _ : state) {
        auto json = JsonObject::FromJson(Text());
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(JsonObjectParse);

// Every member through the typed views, as a caller reading the message by hand would.
void JsonObjectParseAndReadEveryMember(benchmark::State& state) {
    for (auto _ : state) {
        const auto json = JsonObject::FromJson(Text());
        // Each value read is folded into one sum that is consumed at the end, so no read can be
        // dropped as unused. Strings contribute their length.
        std::int64_t sum = static_cast<std::int64_t>(json.GetString("connection_id").size() +
                                                     json.GetString("type").size());
        const auto data = json.GetJsonObject("data");
        sum += data.GetInt("round") + data.GetLong("question_id") +
               static_cast<std::int64_t>(data.GetString("started_at").size());
        for (const JsonObject player : data.GetJsonArray<JsonObject>("players")) {
            // The total has no meaning of its own: a position of 0.75 is cut to 0 and a true flag
            // adds 1. What matters is that each getter runs.
            sum += player.GetLong("user_id") +
                   static_cast<std::int64_t>(player.GetString("name").size()) +
                   player.GetInt("car_id") +
                   static_cast<std::int64_t>(player.GetFloat("position")) + player.GetInt("score") +
                   player.GetBool("eliminated");
            for (const int answer : player.GetJsonArray<int>("answers")) sum += answer;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(JsonObjectParseAndReadEveryMember);

// The message's data read as a record, as the race's message decoding does.
void JsonObjectParseAndReadRecord(benchmark::State& state) {
    for (auto _ : state) {
        const auto json = JsonObject::FromJson(Text());
        const auto type = json.GetString("type");
        // Converts the whole data member in one call, in contrast to the member-by-member reads
        // above. Parsing is included in both, so their difference lies in how the values are taken
        // out.
        const auto status = json.GetObject<GameStatus>("data");
        benchmark::DoNotOptimize(type);
        benchmark::DoNotOptimize(status);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(JsonObjectParseAndReadRecord);

// Reading every member of an object of N members should grow as N: lookups go through an index.
void JsonObjectReadEveryMemberOfLargeObject(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
        // The comma goes before every key but the first. A count of 3 gives
        // {"k0":0,"k1":1,"k2":2}.
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    }
    text += "}";
    std::vector<std::string> keys;
    // The keys are made in advance, as is the parsed object, so the loop times look-ups without
    // string building or parsing.
    for (int i = 0; i < count; ++i) keys.push_back("k" + std::to_string(i));
    const auto json = Norvale::Json::JsonObject::FromJson(text);
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const auto& key : keys) sum += json.GetLong(key);
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(count);
}
// The sizes are 256, 1024, 4096, 16384 and 65536. Complexity without an argument fits the best
// matching curve to the times and reports it. It does not fail the run if growth is worse than
// linear.
BENCHMARK(JsonObjectReadEveryMemberOfLargeObject)
    ->RangeMultiplier(4)
    ->Range(256, 65536)
    ->Complexity();

// The text is parsed once, so the loop times writing alone.
void JsonObjectToString(benchmark::State& state) {
    const auto json = JsonObject::FromJson(Text());
    for (auto _ : state) {
        auto text = json.ToString();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(JsonObjectToString);

// The counterpart of JsonObjectToString. It uses ordered_json so that the members are written in
// the order of the source text, and dump without arguments writes compact output.
void NlohmannDump(benchmark::State& state) {
    const auto json = nlohmann::ordered_json::parse(Text());
    for (auto _ : state) {
        auto text = json.dump();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(NlohmannDump);

}  // namespace

// Publishing one race-sized record (a GAME_STATUS of 8 players) to 5 subscribers that each
// decode it, against the JSON work the bus cannot avoid: 1 serialisation and 5 nlohmann parses.

#include "bench/RaceStatus.h"
#include "core/eventbus/SingleStreamEventBus.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using BenchRecords::GameStatus;
using BenchRecords::RaceStatus;
using Norvale::EventBus::SingleStreamEventBus;
namespace Serializer = Norvale::EventBus::SingleStreamEventBusSerializer;

// Shared by the baseline's parses and the bus's subscribers, so that the two timings stay
// comparable.
constexpr int Subscribers = 5;

// Parses into JSON trees only and never builds a GameStatus, so the gap to the bus benchmark
// includes decoding as well as delivery.
void SerialiseAndParseFiveTimes(benchmark::State& state) {
    const auto status = RaceStatus();
    for (auto _ : state) {
        const std::string text = Serializer::Serialize(status);
        for (int i = 0; i < Subscribers; ++i) {
            auto json = nlohmann::json::parse(text);
            benchmark::DoNotOptimize(json);
        }
    }
    // Serialises once more outside the timed loop, just to report the record's size.
    state.counters["bytes"] = static_cast<double>(Serializer::Serialize(status).size());
}
BENCHMARK(SerialiseAndParseFiveTimes);

// Subscribing happens before the loop, so the timing covers publishing alone.
void PublishToFiveDecodingSubscribers(benchmark::State& state) {
    const auto status = RaceStatus();
    SingleStreamEventBus bus;
    std::int64_t players = 0;
    // Declared after the bus and the total, so the handles are released before what the callbacks
    // refer to.
    std::vector<Reactive::DisposablePtr> subscriptions;
    for (int i = 0; i < Subscribers; ++i) {
        subscriptions.push_back(
            bus.Get<GameStatus>("GameStatusEvent").Subscribe([&](const GameStatus& event) {
                // Uses the decoded record: with 8 players, five deliveries add 40 per publish.
                players += static_cast<std::int64_t>(event.Players.size());
            }));
    }
    for (auto _ : state) {
        bus.Publish("GameStatusEvent", status);
        benchmark::DoNotOptimize(players);
    }
}
BENCHMARK(PublishToFiveDecodingSubscribers);

// The subscribers take a Unit and the payload is null, so this shows the cost of delivery without
// a race record to serialise or decode.
void PublishTextToFiveUnitSubscribers(benchmark::State& state) {
    SingleStreamEventBus bus;
    int count = 0;
    // Keeps the handles through the loop and, being declared last, releases them before the
    // counter and the bus.
    std::vector<Reactive::DisposablePtr> subscriptions;
    for (int i = 0; i < Subscribers; ++i) {
        subscriptions.push_back(
            bus.Get("ReturnToHome").Subscribe([&](Reactive::Unit) { ++count; }));
    }
    for (auto _ : state) {
        bus.Publish("ReturnToHome", nullptr);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(PublishTextToFiveUnitSubscribers);

}  // namespace

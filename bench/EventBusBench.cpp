// Publishing one race-sized record (a GAME_STATUS of 8 players) to 5 subscribers that each
// decode it, against the JSON work the bus cannot avoid: 1 serialisation and 5 nlohmann parses.

#include "core/eventbus/SingleStreamEventBus.h"
#include "core/json/JsonRecord.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace EventBusBenchRecords {

struct PlayerStatus {
    std::int64_t UserId = 0;
    std::string Name;
    int CarId = 0;
    float Position = 0;
    int Score = 0;
    bool Eliminated = false;
    std::vector<int> Answers;
};
NORVALE_JSON_RECORD(PlayerStatus, UserId, Name, CarId, Position, Score, Eliminated, Answers)

struct GameStatusEvent {
    int Round = 0;
    std::int64_t QuestionId = 0;
    std::vector<PlayerStatus> Players;
};
NORVALE_JSON_RECORD(GameStatusEvent, Round, QuestionId, Players)

}  // namespace EventBusBenchRecords

namespace {

using EventBusBenchRecords::GameStatusEvent;
using Norvale::EventBus::SingleStreamEventBus;
namespace Serializer = Norvale::EventBus::SingleStreamEventBusSerializer;

constexpr int Subscribers = 5;

GameStatusEvent RaceStatus() {
    GameStatusEvent status{3, 4711, {}};
    for (int i = 0; i < 8; ++i) {
        status.Players.push_back({100200300 + i,
                                  "Racer" + std::to_string(10000 + i * 977),
                                  i + 3,
                                  0.125f + static_cast<float>(i) * 0.03f,
                                  i % 4,
                                  i == 5,
                                  {1, 0, 1}});
    }
    return status;
}

void SerialiseAndParseFiveTimes(benchmark::State& state) {
    const auto status = RaceStatus();
    for (auto _ : state) {
        const std::string text = Serializer::Serialize(status);
        for (int i = 0; i < Subscribers; ++i) {
            auto json = nlohmann::json::parse(text);
            benchmark::DoNotOptimize(json);
        }
    }
    state.counters["bytes"] = static_cast<double>(Serializer::Serialize(status).size());
}
BENCHMARK(SerialiseAndParseFiveTimes);

void PublishToFiveDecodingSubscribers(benchmark::State& state) {
    const auto status = RaceStatus();
    SingleStreamEventBus bus;
    std::int64_t players = 0;
    std::vector<Rx::DisposablePtr> subscriptions;
    for (int i = 0; i < Subscribers; ++i) {
        subscriptions.push_back(bus.Get<GameStatusEvent>("GameStatusEvent")
                                    .Subscribe([&](const GameStatusEvent& event) {
                                        players += static_cast<std::int64_t>(event.Players.size());
                                    }));
    }
    for (auto _ : state) {
        bus.Publish("GameStatusEvent", status);
        benchmark::DoNotOptimize(players);
    }
}
BENCHMARK(PublishToFiveDecodingSubscribers);

void PublishTextToFiveUnitSubscribers(benchmark::State& state) {
    SingleStreamEventBus bus;
    int count = 0;
    std::vector<Rx::DisposablePtr> subscriptions;
    for (int i = 0; i < Subscribers; ++i) {
        subscriptions.push_back(bus.Get("ReturnToHome").Subscribe([&](Rx::Unit) { ++count; }));
    }
    for (auto _ : state) {
        bus.Publish("ReturnToHome", nullptr);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(PublishTextToFiveUnitSubscribers);

}  // namespace

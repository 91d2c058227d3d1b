// The cost of one question's result in the car race: a GAME_STATUS of 8 players published on the
// bus, the choreography presenter driving a recording view, and the timed steps it starts, run
// in one frame that moves the clock past the last of them. Budget: 2% of a 16.7 ms frame.

#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/utils/RxDelayedExecutor.h"
#include "game/carrace/CarRacePresenter.h"
#include "game/race/Core/Domain/Events/InternalEvents.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "host/loop/ScopedFrameLoop.h"
#include "testing/RecordingCarRaceView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace Norvale;
using Features::Gameplay::CarRace::CarRacePresenter;
using Features::Gameplay::Core::Domain::AnswerId;
namespace Events = Features::Gameplay::Core::Domain::Events;

void GameStatusOfEightPlayers(benchmark::State& state) {
    Host::ScopedFrameLoop host;
    const auto bus = std::make_shared<Application::VantaApplicationEventBus>();
    const auto userProvider = std::make_shared<Testing::FixedUserProvider>();
    Testing::RecordingCarRaceView view(host->MainThreadScheduler());
    view.Reserve(256);
    CarRacePresenter presenter(view, bus, userProvider,
                               std::make_shared<Application::RxDelayedExecutor>());

    Events::RoomStatusEvent room;
    for (int i = 1; i <= 8; ++i) {
        room.Players.push_back(
            {Application::User(Application::UserId(i), Functional::Maybe::Nothing,
                               "Racer " + std::to_string(i)),
             100 * i});
    }
    userProvider->user = Functional::Maybe::ToMaybe(room.Players[0].User);
    bus->Publish(Events::RoomStatusEvent::Topic, room);
    bus->Publish(Events::CountdownEvent::Topic, Events::CountdownEvent{3000, 1});
    bus->Publish(Events::NewQuestionEvent::Topic, Events::NewQuestionEvent{});
    bus->Publish(Events::UserSelectedAnswerInternalEvent::Topic,
                 Events::UserSelectedAnswerInternalEvent{AnswerId(1)});

    // The player and four opponents right (answer 1); three wrong on answers 2, 3 and 4.
    Events::GameStatusEvent status;
    status.GameId = 77;
    status.CorrectAnswerId = AnswerId(1);
    status.RemainingPlayers.assign(room.Players.begin(), room.Players.begin() + 5);
    status.EliminatedPlayers.assign(room.Players.begin() + 5, room.Players.end());
    status.AnswerSelectedCount = {
        {AnswerId(1), 5}, {AnswerId(2), 1}, {AnswerId(3), 1}, {AnswerId(4), 1}};

    for (auto _ : state) {
        view.Clear();
        bus->Publish(Events::GameStatusEvent::Topic, status);
        host->RunFrames(1, std::chrono::milliseconds(7001));
    }
    benchmark::DoNotOptimize(view.Calls().size());
    state.counters["view calls"] = static_cast<double>(view.Calls().size());
}
BENCHMARK(GameStatusOfEightPlayers)->Unit(benchmark::kMicrosecond);

}  // namespace

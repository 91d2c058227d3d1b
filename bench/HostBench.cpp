// The cost of the host's frame loop: an idle frame, a frame with hooks, and main-thread posting.

#include "host/loop/FrameLoop.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;

void IdleFrame(benchmark::State& state) {
    auto loop = Norvale::Host::FrameLoop::CreateVirtual();
    for (auto _ : state) loop->RunFrames(1, 16ms);
}
BENCHMARK(IdleFrame);

void FrameWithUpdateHooks(benchmark::State& state) {
    auto loop = Norvale::Host::FrameLoop::CreateVirtual();
    long updates = 0;
    // The handles are held until the function ends, so the hooks are not disposed of while frames
    // are being timed. The counter they capture by reference is declared earlier and outlives
    // them.
    std::vector<Reactive::DisposablePtr> hooks;
    for (int i = 0; i < state.range(0); ++i)
        hooks.push_back(loop->AddUpdateHook([&] { ++updates; }));
    for (auto _ : state) loop->RunFrames(1, 16ms);
    benchmark::DoNotOptimize(updates);
    // Counts hook calls and not frames: with 1000 hooks one iteration adds 1000 items, which makes
    // the rates of the two sizes comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithUpdateHooks)->Arg(10)->Arg(1000);

void PostThenRunFrame(benchmark::State& state) {
    auto loop = Norvale::Host::FrameLoop::CreateVirtual();
    long ran = 0;
    for (auto _ : state) {
        // Posting is timed together with the frame that follows it, so an item's cost covers both
        // queueing and running one callback.
        for (int i = 0; i < 100; ++i) loop->Post([&ran] { ++ran; });
        loop->RunFrames(1, 16ms);
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(PostThenRunFrame);

}  // namespace

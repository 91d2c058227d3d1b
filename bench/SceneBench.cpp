// The cost of the scene host's frame: component updates and running tweens, on the virtual clock.
// The budget is 1% of a 60 Hz frame (167 us) for 500 active components and 200 running tweens.
#include "core/tween/RxTween.h"
#include "host/scene/SceneHost.h"
#include "testing/Spinners.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Norvale::Host::ScopedSceneHost;
using Norvale::Scene::Vector3;
using Norvale::Utilities::Rx::RxTween;

std::vector<Reactive::DisposablePtr> StartTweens(ScopedSceneHost& host, int count) {
    std::vector<Reactive::DisposablePtr> tweens;
    for (int i = 0; i < count; ++i) {
        auto target = host.World().CreateObject("Moving");
        tweens.push_back(RxTween::Make(Vector3{}, Vector3{100, 50, 0}, 1e9f, RxTween::Linear)
                             .Subscribe([target](const Vector3& position) {
                                 target->Transform().SetLocalPosition(position);
                             }));
    }
    return tweens;
}

void BM_IdleFrame(benchmark::State& state) {
    ScopedSceneHost host;
    Norvale::Testing::AddSpinners(host.World(), static_cast<int>(state.range(0)));
    host.RunFrames(2, 1.0f / 60);
    for (auto _ : state) host.RunFrames(1, 1.0f / 60);
    state.SetLabel("components: " + std::to_string(state.range(0)));
}
BENCHMARK(BM_IdleFrame)->Arg(0)->Arg(500);

void BM_FrameWithComponentsAndTweens(benchmark::State& state) {
    ScopedSceneHost host;
    Norvale::Testing::AddSpinners(host.World(), 500);
    auto tweens = StartTweens(host, 200);
    host.RunFrames(2, 1.0f / 60);
    for (auto _ : state) host.RunFrames(1, 1.0f / 60);
    for (auto& tween : tweens) tween->Dispose();
    state.SetLabel("500 components, 200 tweens");
}
BENCHMARK(BM_FrameWithComponentsAndTweens);

// Subscribing, running to the end and completing one short tween.
void BM_TweenLifetime(benchmark::State& state) {
    ScopedSceneHost host;
    for (auto _ : state) {
        float last = 0;
        auto subscription =
            RxTween::Make(0.0f, 1.0f, 0.05f, RxTween::Linear).Subscribe([&](float v) { last = v; });
        host.RunFrames(4, 1.0f / 60);
        benchmark::DoNotOptimize(last);
    }
}
BENCHMARK(BM_TweenLifetime);

}  // namespace
